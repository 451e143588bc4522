#include "tasks/battle/ActionBattleObjectiveScanDestroyOthrinDeactive.h"

#include "blackbox/StandInCalls.h"
#include "hub/ObjectiveScanDestroyOthrin.h"

namespace Cindral::Dungeon::Battle::Actions {

ActionBattleObjectiveScanDestroyOthrinDeactive::ActionBattleObjectiveScanDestroyOthrinDeactive(std::shared_ptr<Hub::ObjectiveScanDestroyOthrin> objective) : objective(std::move(objective)) {}

void ActionBattleObjectiveScanDestroyOthrinDeactive::ManageGameEffects() { Blackbox::StandInCalls::Note("ActionBattleObjectiveScanDestroyOthrinDeactive"); }

} // namespace Cindral::Dungeon::Battle::Actions
