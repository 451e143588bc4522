/*
 * Writes the stored value to the object's main-range history flag; false clears the record as
 * readily as true sets it.
 */
#include "gameeffects/GameEffectINodeLumivellableHasBeenInMainLumivellRange.h"

#include "entities/INodeLumivellable.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectINodeLumivellableHasBeenInMainLumivellRange::Apply()
{
    Require(item, "data-net object").SetHasBeenInMainLumivell(value);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
