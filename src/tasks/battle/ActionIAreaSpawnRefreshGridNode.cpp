/*
 * Passes a spawn zone to the effect that refreshes its cells.
 */
#include "tasks/battle/ActionIAreaSpawnRefreshGridNode.h"

#include "entities/IAreaSpawn.h"
#include "gameeffects/GameEffectIAreaSpawnRefreshGridNode.h"
#include "platform/scene/GameObject.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Battle::Actions {

void ActionIAreaSpawnRefreshGridNode::ManageGameEffects()
{
    // Without a zone there is nothing to recompute, and no effect is built.
    if (!item) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectIAreaSpawnRefreshGridNode>(item));
}

} // namespace Cindral::Dungeon::Battle::Actions
