/*
 * Measures survival as the distance between the current turn number and the start turn held in the
 * objective's battle data. The name shows the turns left and the state succeeds when they run out.
 */
#include "hub/ObjectiveSurvive.h"

#include "hub/ObjectiveBattleData.h"
#include "platform/localization/LocalizationManager.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleObjectiveDefaultTitleShow.h"
#include "tasks/battle/TaskBattleObjectiveSurviveStart.h"
#include "tasks/battle/TurnManager.h"

#include <algorithm>

namespace Cindral::Hub {

int ObjectiveSurvive::GetRemainingTurn()
{
    const Dungeon::Battle::TurnManager* turns = Dungeon::Battle::BattleManager::turnManager;
    // Without a turn manager the turn is taken as 0.
    const int turn = turns ? turns->GetTurnNumber() : 0;
    // With 3 turns to hold from turn 5, turn 6 leaves 3 - (6 - 5) = 2 and turn 8 leaves 0; from
    // turn 9 the clamp keeps the result at 0.
    return std::max(0, nbFullTurn - (turn - Data()->startFullTurnSurvive));
}

std::string ObjectiveSurvive::GetName() { return NameWithCount(GetRemainingTurn()); }

std::string ObjectiveSurvive::GetDefaultTranslatedName() const
{
    return Brasswick::Engine::LocalizationManager::Translate("Missions/Battle_Objective_Survive");
}

Dungeon::Exploration::Objective::STATE ObjectiveSurvive::GetState()
{
    if (ObjectiveBattle::GetState() == STATE::SUCCESS) return STATE::SUCCESS;
    // With nbFullTurn left at 0, this succeeds on the start turn itself.
    return GetRemainingTurn() < 1 ? STATE::SUCCESS : STATE::IN_PROGRESS;
}

std::shared_ptr<ObjectiveBattle::ITask> ObjectiveSurvive::GetTaskShowTitle()
{
    return std::make_shared<Dungeon::Battle::Tasks::TaskBattleObjectiveDefaultTitleShow>(Self<ObjectiveSurvive>());
}

std::shared_ptr<ObjectiveBattle::ITask> ObjectiveSurvive::GetTaskStart()
{
    return std::make_shared<Dungeon::Battle::Tasks::TaskBattleObjectiveSurviveStart>(Self<ObjectiveSurvive>());
}

std::string ObjectiveSurvive::GetVictoryBannerText() const { return "UI/BannerVictorySurvive"; }

} // namespace Cindral::Hub
