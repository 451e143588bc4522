/*
 * Writes the stored value to the collectable's active flag, so one effect serves both activation
 * and deactivation.
 */
#include "gameeffects/GameEffectINodeTacticalPointCollectableActive.h"

#include "entities/INodeTacticalPointCollectable.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectINodeTacticalPointCollectableActive::Apply()
{
    Require(item, "collectable").SetActive(value);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
