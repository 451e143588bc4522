/*
 * Calls the node's Despawn and deletes nothing itself; the effect still holds its pointer
 * afterwards.
 */
#include "gameeffects/GameEffectINodeDespawn.h"

#include "entities/INode.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectINodeDespawn::GameEffectINodeDespawn(Entities::INode* item) : GameEffectItem(item) {}

void GameEffectINodeDespawn::Apply()
{
    Require(item, "node").Despawn();
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
