/*
 * Reads the victory state once, then passes it to a callback that supplies the routine to run
 * next, so the caller decides what winning or not winning leads to.
 */
#include "tasks/exploration/TaskExploCheckEnd.h"

#include "hub/Mission.h"
#include "hub/MissionObjective.h"
#include "hub/Objective.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "tasks/exploration/DungeonManager.h"

#include <utility>

namespace Cindral::Dungeon::Exploration::Tasks {

TaskExploCheckEnd::TaskExploCheckEnd(Callback onEnded) : onEnded(std::move(onEnded)) {}

bool TaskExploCheckEnd::CheckVictory()
{
    const auto& mission = DungeonManager::mission;
    if (!mission || !mission->primaryObjective) return false;
    const auto& objective = mission->primaryObjective->GetObjective();
    return objective && objective->GetState() == Objective::STATE::SUCCESS;
}

Brasswick::Engine::Routine TaskExploCheckEnd::Execute()
{
    const bool won = CheckVictory();
    // Calling an empty std::function would throw, so it is tested first.
    if (onEnded) co_yield onEnded(won);
}

} // namespace Cindral::Dungeon::Exploration::Tasks
