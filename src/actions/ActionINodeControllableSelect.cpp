#include "actions/ActionINodeControllableSelect.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Actions {

void ActionINodeControllableSelect::ManageGameEffects()
{
    Blackbox::StandInCalls::Note("ActionINodeControllableSelect");
}

} // namespace Cindral::Dungeon::Actions
