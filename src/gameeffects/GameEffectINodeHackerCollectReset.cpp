/*
 * Clears through ResetCollect what GameEffectINodeHackerCollect gathers; a null collector raises a
 * GameEffectError.
 */
#include "gameeffects/GameEffectINodeHackerCollectReset.h"

#include "entities/INodeHacker.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectINodeHackerCollectReset::Apply()
{
    Require(item, "collector").ResetCollect();
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
