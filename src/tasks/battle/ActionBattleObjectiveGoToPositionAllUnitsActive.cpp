/*
 * Picks one label for the whole exit area and outlines all its zones with it.
 */
#include "tasks/battle/ActionBattleObjectiveGoToPositionAllUnitsActive.h"

#include "hub/ObjectiveGoToPositionAllUnits.h"
#include "localization/I2LocalizationManager.h"
#include "platform/localization/LocalizationManager.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Battle::Actions {

namespace {

constexpr const char* TARGET_TERM = "Missions/Battle_Objective_Go_To_Position_Target";

} // namespace

// The base reads the raw pointer before the member's move leaves the parameter null.
ActionBattleObjectiveGoToPositionAllUnitsActive::ActionBattleObjectiveGoToPositionAllUnitsActive(std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective)
    : ActionBattleObjectiveMarks(objective.get()), objective(std::move(objective))
{
}

void ActionBattleObjectiveGoToPositionAllUnitsActive::ManageSteps()
{
    if (!objective) return;
    // The area name is itself passed through translation and formatting, not shown as it stands.
    // When it is empty, the general zone term is translated instead, without the formatting call.
    const std::string label = objective->objectiveAreaName.empty()
                                  ? Brasswick::Engine::LocalizationManager::Translate(TARGET_TERM)
                                  : Boot::I2LocalizationManager::TranslateAndFormat(objective->objectiveAreaName);
    Outline(objective->GetAreaTriggers(), label);
}

} // namespace Cindral::Dungeon::Battle::Actions
