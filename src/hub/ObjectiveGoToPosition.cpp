/*
 * Follows a set of zones through the fired flag each trigger keeps, so no progress is stored here.
 * The zones that have not fired supply both the number in the name and the success test. Besides
 * the marker actions and title, this objective supplies its own load and start tasks, each a new
 * object bound to it.
 */
#include "hub/ObjectiveGoToPosition.h"

#include "entities/IAreaTrigger.h"
#include "platform/localization/LocalizationManager.h"
#include "tasks/battle/ActionBattleObjectiveGoToPositionActive.h"
#include "tasks/battle/ActionBattleObjectiveGoToPositionDeactive.h"
#include "tasks/battle/TaskBattleObjectiveGoToPositionLoad.h"
#include "tasks/battle/TaskBattleObjectiveGoToPositionStart.h"
#include "tasks/battle/TaskBattleObjectiveGoToPositionTitleShow.h"

namespace Cindral::Hub {

std::vector<Dungeon::Entities::IAreaTrigger*> ObjectiveGoToPosition::GetRemainingAreaTriggers() const
{
    std::vector<Dungeon::Entities::IAreaTrigger*> remaining;
    for (Dungeon::Entities::IAreaTrigger* trigger : areaTriggers) {
        // A null entry is dropped here, so it never holds the objective back. Of four entries, one
        // null and one already fired, two remain.
        if (trigger && !trigger->GetIsTriggered()) remaining.push_back(trigger);
    }
    return remaining;
}

// The number goes down as zones fire, and reaches 0 exactly when the zone test in GetState
// succeeds.
std::string ObjectiveGoToPosition::GetName() { return NameWithCount(static_cast<int>(GetRemainingAreaTriggers().size())); }

std::string ObjectiveGoToPosition::GetDefaultTranslatedName() const
{
    return Brasswick::Engine::LocalizationManager::Translate("Missions/Battle_Objective_Go_To_Position");
}

Dungeon::Exploration::Objective::STATE ObjectiveGoToPosition::GetState()
{
    // Success from the base ends the check early, even with zones still unfired.
    if (ObjectiveBattle::GetState() == STATE::SUCCESS) return STATE::SUCCESS;
    // All zones must fire, in whatever order; with no zones listed the result is SUCCESS at once.
    return GetRemainingAreaTriggers().empty() ? STATE::SUCCESS : STATE::IN_PROGRESS;
}

std::shared_ptr<ObjectiveBattle::Action> ObjectiveGoToPosition::GetActiveAction()
{
    return std::make_shared<Dungeon::Battle::Actions::ActionBattleObjectiveGoToPositionActive>(Self<ObjectiveGoToPosition>());
}

std::shared_ptr<ObjectiveBattle::Action> ObjectiveGoToPosition::GetDeactiveAction()
{
    return std::make_shared<Dungeon::Battle::Actions::ActionBattleObjectiveGoToPositionDeactive>(Self<ObjectiveGoToPosition>());
}

std::shared_ptr<ObjectiveBattle::ITask> ObjectiveGoToPosition::GetTaskShowTitle()
{
    return std::make_shared<Dungeon::Battle::Tasks::TaskBattleObjectiveGoToPositionTitleShow>(Self<ObjectiveGoToPosition>());
}

std::shared_ptr<ObjectiveBattle::ITask> ObjectiveGoToPosition::GetTaskLoad()
{
    return std::make_shared<Dungeon::Battle::Tasks::TaskBattleObjectiveGoToPositionLoad>(Self<ObjectiveGoToPosition>());
}

std::shared_ptr<ObjectiveBattle::ITask> ObjectiveGoToPosition::GetTaskStart()
{
    return std::make_shared<Dungeon::Battle::Tasks::TaskBattleObjectiveGoToPositionStart>(Self<ObjectiveGoToPosition>());
}

std::string ObjectiveGoToPosition::GetVictoryBannerText() const { return "UI/BannerVictoryEscape"; }

} // namespace Cindral::Hub
