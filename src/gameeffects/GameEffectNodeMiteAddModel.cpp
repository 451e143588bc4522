/*
 * Calls AddMite on the swarm node itself, without going through a data record.
 */
#include "gameeffects/GameEffectNodeMiteAddModel.h"

#include "entities/NodeMites.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeMiteAddModel::Apply()
{
    Require(item, "swarm").AddMite(miteModel);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
