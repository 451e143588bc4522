/*
 * Resets the collectable through its own Reset, which decides what the starting state is.
 */
#include "gameeffects/GameEffectINodeTacticalPointCollectableReset.h"

#include "entities/INodeTacticalPointCollectable.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectINodeTacticalPointCollectableReset::Apply()
{
    Require(item, "collectable").Reset();
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
