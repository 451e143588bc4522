/*
 * Outlines the zones still to reach, giving them all the same translated label.
 */
#include "tasks/battle/ActionBattleObjectiveGoToPositionActive.h"

#include "hub/ObjectiveGoToPosition.h"
#include "platform/localization/LocalizationManager.h"

#include <utility>

namespace Cindral::Dungeon::Battle::Actions {

namespace {

constexpr const char* TARGET_TERM = "Missions/Battle_Objective_Go_To_Position_Target";

} // namespace

// The raw pointer goes to the base first; only then does the member take over the parameter's
// ownership.
ActionBattleObjectiveGoToPositionActive::ActionBattleObjectiveGoToPositionActive(std::shared_ptr<Hub::ObjectiveGoToPosition> objective)
    : ActionBattleObjectiveMarks(objective.get()), objective(std::move(objective))
{
}

void ActionBattleObjectiveGoToPositionActive::ManageSteps()
{
    // The zones and the label are both read when the steps are queued, not when the action is
    // built.
    if (objective) Outline(objective->GetRemainingAreaTriggers(), Brasswick::Engine::LocalizationManager::Translate(TARGET_TERM));
}

} // namespace Cindral::Dungeon::Battle::Actions
