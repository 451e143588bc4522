/*
 * Follows a single target that is looked up in the battle on each call instead of being stored in
 * the objective. The result is still a list, holding one entry or none, so the name and the state
 * are worked out from its size and emptiness. The marker actions and title task are created on
 * demand around this objective.
 */
#include "hub/ObjectiveKillVelkhor.h"

#include "entities/NodeVexilLordVelkhor.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/localization/LocalizationManager.h"
#include "tasks/battle/ActionBattleObjectiveKillVelkhorActive.h"
#include "tasks/battle/ActionBattleObjectiveKillVelkhorDeactive.h"
#include "tasks/battle/TaskBattleObjectiveKillVelkhorTitleShow.h"

namespace Cindral::Hub {

std::vector<Dungeon::Entities::INodeDestroyable*> ObjectiveKillVelkhor::GetRemainingDestroyables() const
{
    std::vector<Dungeon::Entities::INodeDestroyable*> remaining;
    // Looked up each time, so no pointer to the overlord is kept between calls.
    Dungeon::Entities::NodeVexilLordVelkhor* lord = Config::SearchINodeDestroyableFactory::GetNodeLordVelkhor();
    // The checks run left to right, each relying on the one before: found, has a node, not dead.
    // The push converts the pointer to the destroyable interface, which needs the full class
    // definition included above.
    if (lord && lord->Get() && !Config::SearchAllConstraints::Dead(lord)) remaining.push_back(lord);
    return remaining;
}

// The count passed on is 1 while the overlord stands and 0 afterwards.
std::string ObjectiveKillVelkhor::GetName() { return NameWithCount(static_cast<int>(GetRemainingDestroyables().size())); }

std::string ObjectiveKillVelkhor::GetDefaultTranslatedName() const
{
    return Brasswick::Engine::LocalizationManager::Translate("Missions/Battle_Objective_Kill_Lord_Velkhor");
}

Dungeon::Exploration::Objective::STATE ObjectiveKillVelkhor::GetState()
{
    if (ObjectiveBattle::GetState() == STATE::SUCCESS) return STATE::SUCCESS;
    // A lookup that finds no overlord counts the same as a dead one and gives SUCCESS.
    return GetRemainingDestroyables().empty() ? STATE::SUCCESS : STATE::IN_PROGRESS;
}

std::shared_ptr<ObjectiveBattle::Action> ObjectiveKillVelkhor::GetActiveAction()
{
    return std::make_shared<Dungeon::Battle::Actions::ActionBattleObjectiveKillVelkhorActive>(Self<ObjectiveKillVelkhor>());
}

std::shared_ptr<ObjectiveBattle::Action> ObjectiveKillVelkhor::GetDeactiveAction()
{
    return std::make_shared<Dungeon::Battle::Actions::ActionBattleObjectiveKillVelkhorDeactive>(Self<ObjectiveKillVelkhor>());
}

std::shared_ptr<ObjectiveBattle::ITask> ObjectiveKillVelkhor::GetTaskShowTitle()
{
    return std::make_shared<Dungeon::Battle::Tasks::TaskBattleObjectiveKillVelkhorTitleShow>(Self<ObjectiveKillVelkhor>());
}

std::string ObjectiveKillVelkhor::GetVictoryBannerText() const { return "UI/BannerVictoryTargetEliminated"; }

} // namespace Cindral::Hub
