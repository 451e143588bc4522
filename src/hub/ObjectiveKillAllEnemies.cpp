/*
 * Reports on the enemies left in battle from two sources: the name counts them through a search
 * helper, while the state comes from a check task built for the call.
 */
#include "hub/ObjectiveKillAllEnemies.h"

#include "helpers/SearchBattleConstraints.h"
#include "platform/localization/LocalizationManager.h"
#include "tasks/battle/TaskBattleKillAllEnemiesCheckState.h"
#include "tasks/battle/TaskBattleObjectiveKillAllTitleShow.h"

namespace Cindral::Hub {

std::string ObjectiveKillAllEnemies::GetName() { return NameWithCount(static_cast<int>(Config::SearchBattleConstraints::GetRemainingEnemies().size())); }

std::string ObjectiveKillAllEnemies::GetDefaultTranslatedName() const
{
    return Brasswick::Engine::LocalizationManager::Translate("Missions/Battle_Objective_Kill_All");
}

Dungeon::Exploration::Objective::STATE ObjectiveKillAllEnemies::GetState()
{
    // The check task is not built once the base reports success.
    if (ObjectiveBattle::GetState() == STATE::SUCCESS) return STATE::SUCCESS;
    // Whatever the check task answers other than SUCCESS is turned into IN_PROGRESS, so callers
    // see just these two states from this method.
    return Dungeon::Battle::Tasks::TaskBattleKillAllEnemiesCheckState(Self<ObjectiveKillAllEnemies>()).GetState() == STATE::SUCCESS ? STATE::SUCCESS : STATE::IN_PROGRESS;
}

std::shared_ptr<ObjectiveBattle::ITask> ObjectiveKillAllEnemies::GetTaskShowTitle()
{
    return std::make_shared<Dungeon::Battle::Tasks::TaskBattleObjectiveKillAllTitleShow>(Self<ObjectiveKillAllEnemies>());
}

std::string ObjectiveKillAllEnemies::GetVictoryBannerText() const { return "UI/BannerVictory"; }

} // namespace Cindral::Hub
