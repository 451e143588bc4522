#include "tasks/battle/ActionBattleObjectiveKillVelkhorDeactive.h"

#include "blackbox/StandInCalls.h"
#include "hub/ObjectiveKillVelkhor.h"

namespace Cindral::Dungeon::Battle::Actions {

ActionBattleObjectiveKillVelkhorDeactive::ActionBattleObjectiveKillVelkhorDeactive(std::shared_ptr<Hub::ObjectiveKillVelkhor> objective) : objective(std::move(objective)) {}

void ActionBattleObjectiveKillVelkhorDeactive::ManageGameEffects() { Blackbox::StandInCalls::Note("ActionBattleObjectiveKillVelkhorDeactive"); }

} // namespace Cindral::Dungeon::Battle::Actions
