#include "tasks/battle/ActionBattleObjectiveGoToPositionAllUnitsActive.h"

#include "blackbox/StandInCalls.h"
#include "hub/ObjectiveGoToPositionAllUnits.h"

namespace Cindral::Dungeon::Battle::Actions {

ActionBattleObjectiveGoToPositionAllUnitsActive::ActionBattleObjectiveGoToPositionAllUnitsActive(std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective) : objective(std::move(objective)) {}

void ActionBattleObjectiveGoToPositionAllUnitsActive::ManageGameEffects() { Blackbox::StandInCalls::Note("ActionBattleObjectiveGoToPositionAllUnitsActive"); }

} // namespace Cindral::Dungeon::Battle::Actions
