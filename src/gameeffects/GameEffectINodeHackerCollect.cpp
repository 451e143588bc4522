/*
 * Passes the stored number to Collect unchanged, with no range check here.
 */
#include "gameeffects/GameEffectINodeHackerCollect.h"

#include "entities/INodeHacker.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectINodeHackerCollect::Apply()
{
    Require(item, "collector").Collect(nbPointCollected);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
