#include "actions/ActionINodeDestroyableKilled.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDestroyable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Actions {

void ActionINodeDestroyableKilled::ManageGameEffects()
{
    if (!node) return;
    Blackbox::StandInCalls::Note(Kind() + " " + Config::NodeName::Of(node));
    node->Die();
}

} // namespace Cindral::Dungeon::Actions
