#include "tasks/battle/ActionBattleObjectiveGoToPositionDeactive.h"

#include "blackbox/StandInCalls.h"
#include "hub/ObjectiveGoToPosition.h"

namespace Cindral::Dungeon::Battle::Actions {

ActionBattleObjectiveGoToPositionDeactive::ActionBattleObjectiveGoToPositionDeactive(std::shared_ptr<Hub::ObjectiveGoToPosition> objective) : objective(std::move(objective)) {}

void ActionBattleObjectiveGoToPositionDeactive::ManageGameEffects() { Blackbox::StandInCalls::Note("ActionBattleObjectiveGoToPositionDeactive"); }

} // namespace Cindral::Dungeon::Battle::Actions
