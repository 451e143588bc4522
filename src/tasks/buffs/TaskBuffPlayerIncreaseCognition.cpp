/*
 * Runs the point gain as a child task on the side the dungeon manager returns, then waits; neither
 * the buff nor the node is read, so there is no Usable() test.
 */
#include "tasks/buffs/TaskBuffPlayerIncreaseCognition.h"

#include "platform/core/Log.h"
#include "platform/routines/WaitForSeconds.h"
#include "tasks/buffs/TaskNodePlayerTacticalPointAdd.h"
#include "tasks/exploration/DungeonManager.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskBuffPlayerIncreaseCognition::Execute()
{
    Entities::NodePlayer* side = Exploration::DungeonManager::GetCindral();
    // Without a side the run ends before both the gain and the wait.
    if (!side) {
        Brasswick::Engine::Log::Warning("[TaskBuffPlayerIncreaseCognition] no player side; no cognition added");
        co_return;
    }
    co_yield Task::Execute(std::make_shared<TaskNodePlayerTacticalPointAdd>(side, pointToAdd));
    co_yield Brasswick::Engine::WaitForSeconds(1.0f);
}

} // namespace Cindral::Dungeon::Buffs::Tasks
