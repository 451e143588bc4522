/*
 * Stores the current turn number in the objective's data as the start of the survival count, and
 * does nothing without an objective.
 */
#include "tasks/battle/TaskBattleObjectiveSurviveStart.h"

#include "hub/ObjectiveSurvive.h"
#include "hub/ObjectiveBattleData.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleObjectiveSurviveStart::TaskBattleObjectiveSurviveStart(std::shared_ptr<Hub::ObjectiveSurvive> objective) : objective(std::move(objective)) {}

Brasswick::Engine::Routine TaskBattleObjectiveSurviveStart::Execute()
{
    if (objective) {
        // If the battle is on turn 3 when this runs, 3 is stored.
        const TurnManager* turns = BattleManager::turnManager;
        objective->Data()->startFullTurnSurvive = turns ? turns->GetTurnNumber() : 0;
    }
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
