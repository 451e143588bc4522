#include "tasks/battle/ActionBattleShow.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Battle::Actions {

void ActionBattleShow::ManageGameEffects()
{
    Blackbox::StandInCalls::Note("ActionBattleShow");
}

} // namespace Cindral::Dungeon::Battle::Actions
