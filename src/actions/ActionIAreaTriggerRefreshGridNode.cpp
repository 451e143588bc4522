/*
 * Applies a single game effect, built anew on each call around the held zone pointer, which is
 * passed on without a null test.
 */
#include "actions/ActionIAreaTriggerRefreshGridNode.h"

#include "gameeffects/GameEffectIAreaTriggerRefreshGridNode.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionIAreaTriggerRefreshGridNode::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectIAreaTriggerRefreshGridNode>(item));
}

} // namespace Cindral::Dungeon::Actions
