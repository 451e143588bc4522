/*
 * Joins the full heal and the gauge refill in one play, with a single closing wait for both.
 */
#include "tasks/buffs/TaskCanticleExecuteHealFullCognitionFull.h"

#include "helpers/SearchNodePlayerConstraints.h"
#include "tasks/buffs/TaskNodePlayerTacticalPointAdd.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Buffs::Tasks {

TaskCanticleExecute::ERROR TaskCanticleExecuteHealFullCognitionFull::CanExecute() const
{
    const bool gaugeFull = Config::SearchNodePlayerConstraints::IsCognitionGaugeFull();
    const bool noTarget = GetCindralDestroyableTargets().empty();
    // One useful half is enough: a full gauge with one repairable unit still gives NONE.
    return gaugeFull && noTarget ? ERROR::NO_TARGET_AVAILABLE : ERROR::NONE;
}

Brasswick::Engine::Routine TaskCanticleExecuteHealFullCognitionFull::Execute()
{
    co_yield RunRepairs(BuildRepairs(std::nullopt));
    // Read after the repairs have run, so the points match the room at that moment. With a room of
    // 0 the gain is skipped, and the closing still follows.
    const int room = Config::SearchNodePlayerConstraints::GetEmptyCognition();
    if (room >= 1) {
        co_yield Task::Execute(std::make_shared<TaskNodePlayerTacticalPointAdd>(Exploration::DungeonManager::GetCindral(), room));
    }
    co_yield EndHeal();
}

} // namespace Cindral::Dungeon::Buffs::Tasks
