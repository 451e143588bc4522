/*
 * Requires the carrier only and passes the node pointer to Add as it stands; `node` is read at
 * Apply, not before.
 */
#include "gameeffects/GameEffectINodeContainerAdd.h"

#include "entities/INodeContainer.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectINodeContainerAdd::GameEffectINodeContainerAdd(Entities::INodeContainer* item, Entities::Node* node)
    : GameEffectItem(item), node(node)
{
}

void GameEffectINodeContainerAdd::Apply()
{
    Require(item, "carrier").Add(node);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
