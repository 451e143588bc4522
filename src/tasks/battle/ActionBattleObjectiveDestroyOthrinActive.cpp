#include "tasks/battle/ActionBattleObjectiveDestroyOthrinActive.h"

#include "blackbox/StandInCalls.h"
#include "hub/ObjectiveDestroyOthrin.h"

namespace Cindral::Dungeon::Battle::Actions {

ActionBattleObjectiveDestroyOthrinActive::ActionBattleObjectiveDestroyOthrinActive(std::shared_ptr<Hub::ObjectiveDestroyOthrin> objective) : objective(std::move(objective)) {}

void ActionBattleObjectiveDestroyOthrinActive::ManageGameEffects() { Blackbox::StandInCalls::Note("ActionBattleObjectiveDestroyOthrinActive"); }

} // namespace Cindral::Dungeon::Battle::Actions
