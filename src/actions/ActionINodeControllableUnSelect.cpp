#include "actions/ActionINodeControllableUnSelect.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Actions {

void ActionINodeControllableUnSelect::ManageGameEffects()
{
    Blackbox::StandInCalls::Note("ActionINodeControllableUnSelect");
}

} // namespace Cindral::Dungeon::Actions
