#include "tasks/battle/ActionBattleObjectiveGoToPositionAllUnitsDeactive.h"

#include "blackbox/StandInCalls.h"
#include "hub/ObjectiveGoToPositionAllUnits.h"

namespace Cindral::Dungeon::Battle::Actions {

ActionBattleObjectiveGoToPositionAllUnitsDeactive::ActionBattleObjectiveGoToPositionAllUnitsDeactive(std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective) : objective(std::move(objective)) {}

void ActionBattleObjectiveGoToPositionAllUnitsDeactive::ManageGameEffects() { Blackbox::StandInCalls::Note("ActionBattleObjectiveGoToPositionAllUnitsDeactive"); }

} // namespace Cindral::Dungeon::Battle::Actions
