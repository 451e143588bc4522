#include "tasks/battle/ActionBattleHide.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Battle::Actions {

void ActionBattleHide::ManageGameEffects()
{
    Blackbox::StandInCalls::Note("ActionBattleHide");
}

} // namespace Cindral::Dungeon::Battle::Actions
