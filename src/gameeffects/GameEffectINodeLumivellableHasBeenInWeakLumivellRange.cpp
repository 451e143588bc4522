/*
 * Writes the stored value to the object's weak-range history flag and leaves the main-range one
 * alone; false clears it.
 */
#include "gameeffects/GameEffectINodeLumivellableHasBeenInWeakLumivellRange.h"

#include "entities/INodeLumivellable.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectINodeLumivellableHasBeenInWeakLumivellRange::Apply()
{
    Require(item, "data-net object").SetHasBeenInWeakLumivell(value);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
