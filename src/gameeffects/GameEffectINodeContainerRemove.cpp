/*
 * Mirrors GameEffectINodeContainerAdd with a call to Remove: the carrier must be there, while the
 * node pointer is handed over without a check.
 */
#include "gameeffects/GameEffectINodeContainerRemove.h"

#include "entities/INodeContainer.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectINodeContainerRemove::GameEffectINodeContainerRemove(Entities::INodeContainer* item, Entities::Node* node)
    : GameEffectItem(item), node(node)
{
}

void GameEffectINodeContainerRemove::Apply()
{
    Require(item, "carrier").Remove(node);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
