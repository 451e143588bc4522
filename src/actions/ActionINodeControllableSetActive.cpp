#include "actions/ActionINodeControllableSetActive.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeControllable.h"

#include <string>

namespace Cindral::Dungeon::Actions {

void ActionINodeControllableSetActive::ManageGameEffects()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(std::string("ActionINodeControllableSetActive ") + (value ? "true" : "false"));
    if (item) item->SetActive(value);
}

} // namespace Cindral::Dungeon::Actions
