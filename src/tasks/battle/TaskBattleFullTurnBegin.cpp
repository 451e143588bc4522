/*
 * Opens a full turn by yielding child tasks in sequence, holding no state of its own.
 */
#include "tasks/battle/TaskBattleFullTurnBegin.h"

#include "entities/NodePlayer.h"
#include "tasks/battle/TaskBattleFullTurnNew.h"
#include "tasks/buffs/TaskNodeBattleTurnBegin.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/interactive/TaskINodeInteractiveAutoExecuteWhenFullTurnTriggerAll.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

using Exploration::DungeonManager;

Brasswick::Engine::Routine TaskBattleFullTurnBegin::Execute()
{
    // Counting goes first, so the sides' turn beginnings and the turn-triggered objects run with
    // the new turn number already in place.
    co_yield Task::Execute(std::make_shared<TaskBattleFullTurnNew>());
    for (Entities::NodePlayer* side : {DungeonManager::GetCindral(), DungeonManager::GetVexil(), DungeonManager::GetKyrathi()}) {
        // The cast fixes the argument as an INode pointer before make_shared forwards it.
        co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodeBattleTurnBegin>(static_cast<Entities::INode*>(side)));
    }
    co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskINodeInteractiveAutoExecuteWhenFullTurnTriggerAll>());
}

} // namespace Cindral::Dungeon::Battle::Tasks
