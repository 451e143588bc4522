#include "tasks/battle/ActionBattleObjectiveGoToPositionActive.h"

#include "blackbox/StandInCalls.h"
#include "hub/ObjectiveGoToPosition.h"

namespace Cindral::Dungeon::Battle::Actions {

ActionBattleObjectiveGoToPositionActive::ActionBattleObjectiveGoToPositionActive(std::shared_ptr<Hub::ObjectiveGoToPosition> objective) : objective(std::move(objective)) {}

void ActionBattleObjectiveGoToPositionActive::ManageGameEffects() { Blackbox::StandInCalls::Note("ActionBattleObjectiveGoToPositionActive"); }

} // namespace Cindral::Dungeon::Battle::Actions
