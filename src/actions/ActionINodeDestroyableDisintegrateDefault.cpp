#include "actions/ActionINodeDestroyableDisintegrateDefault.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDestroyable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Actions {

void ActionINodeDestroyableDisintegrateDefault::ManageGameEffects()
{
    if (!GetNode()) return;
    Blackbox::StandInCalls::Note("ActionINodeDestroyableDisintegrateDefault " + Config::NodeName::Of(GetNode()));
}

} // namespace Cindral::Dungeon::Actions
