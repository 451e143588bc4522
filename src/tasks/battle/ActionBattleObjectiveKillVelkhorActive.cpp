#include "tasks/battle/ActionBattleObjectiveKillVelkhorActive.h"

#include "blackbox/StandInCalls.h"
#include "hub/ObjectiveKillVelkhor.h"

namespace Cindral::Dungeon::Battle::Actions {

ActionBattleObjectiveKillVelkhorActive::ActionBattleObjectiveKillVelkhorActive(std::shared_ptr<Hub::ObjectiveKillVelkhor> objective) : objective(std::move(objective)) {}

void ActionBattleObjectiveKillVelkhorActive::ManageGameEffects() { Blackbox::StandInCalls::Note("ActionBattleObjectiveKillVelkhorActive"); }

} // namespace Cindral::Dungeon::Battle::Actions
