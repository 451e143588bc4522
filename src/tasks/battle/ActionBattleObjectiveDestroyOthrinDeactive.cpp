#include "tasks/battle/ActionBattleObjectiveDestroyOthrinDeactive.h"

#include "blackbox/StandInCalls.h"
#include "hub/ObjectiveDestroyOthrin.h"

namespace Cindral::Dungeon::Battle::Actions {

ActionBattleObjectiveDestroyOthrinDeactive::ActionBattleObjectiveDestroyOthrinDeactive(std::shared_ptr<Hub::ObjectiveDestroyOthrin> objective) : objective(std::move(objective)) {}

void ActionBattleObjectiveDestroyOthrinDeactive::ManageGameEffects() { Blackbox::StandInCalls::Note("ActionBattleObjectiveDestroyOthrinDeactive"); }

} // namespace Cindral::Dungeon::Battle::Actions
