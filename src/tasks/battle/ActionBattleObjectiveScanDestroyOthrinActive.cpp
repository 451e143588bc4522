#include "tasks/battle/ActionBattleObjectiveScanDestroyOthrinActive.h"

#include "blackbox/StandInCalls.h"
#include "hub/ObjectiveScanDestroyOthrin.h"

namespace Cindral::Dungeon::Battle::Actions {

ActionBattleObjectiveScanDestroyOthrinActive::ActionBattleObjectiveScanDestroyOthrinActive(std::shared_ptr<Hub::ObjectiveScanDestroyOthrin> objective) : objective(std::move(objective)) {}

void ActionBattleObjectiveScanDestroyOthrinActive::ManageGameEffects() { Blackbox::StandInCalls::Note("ActionBattleObjectiveScanDestroyOthrinActive"); }

} // namespace Cindral::Dungeon::Battle::Actions
