/*
 * Calls RemoveMite on the swarm node itself, the reverse of GameEffectNodeMiteAddModel.
 */
#include "gameeffects/GameEffectNodeMiteRemoveModel.h"

#include "entities/NodeMites.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeMiteRemoveModel::Apply()
{
    Require(item, "swarm").RemoveMite(miteModel);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
