/*
 * Runs a chain of checks, at most one deployment task, then a closing task that every branch leads
 * to. The deployment is given its troops and its cells before it starts, and the closing task
 * follows once it has finished.
 */
#include "tasks/battle/TaskBattleTurnEntityReinforcement.h"

#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchNodePlayerConstraints.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/battle/TaskBattleDeployCindralEntities.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteEnd.h"
#include "tasks/exploration/DungeonManager.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleTurnEntityReinforcement::Execute()
{
    using Exploration::DungeonManager;
    // The null test comes first, so a missing entry skips the calls after it and goes straight to
    // the closing task.
    if (turnEntity && turnEntity->CanExecute(0)
        && Config::SearchNodePlayerConstraints::HasTacticalPoint(DungeonManager::GetCindral(),
                                                                 DungeonManager::GetMinimumCognitionPointToSpawnTroop())) {
        auto deploy = std::make_shared<TaskBattleDeployCindralEntities>(DungeonManager::GetTroopsNotInBattleNotDead().ToVector(), true);
        deploy->OverrideAvailableGridNodes(Config::SearchINodeControllableFactory::GetReinforcementNodesAroundForgewrights());
        co_yield Task::Execute(deploy);
    }
    co_yield Task::Execute(std::make_shared<TaskBattleTurnEntityExecuteEnd>());
}

} // namespace Cindral::Dungeon::Battle::Tasks
