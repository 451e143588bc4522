/*
 * Hands the stored amount to the collectable's Collect unchanged; no range check is made here.
 */
#include "gameeffects/GameEffectINodeTacticalPointCollectableCollect.h"

#include "entities/INodeTacticalPointCollectable.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectINodeTacticalPointCollectableCollect::Apply()
{
    Require(item, "collectable").Collect(nb);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
