/*
 * Turns two booleans into updates of the object's main and weak range flags.
 */
#include "gameeffects/GameEffectINodeLumivellableInLumivellRange.h"

#include "entities/INodeLumivellable.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectINodeLumivellableInLumivellRange::Apply()
{
    auto& lumivellable = Require(item, "data-net object");
    // Being out of range is tested first, so mainRange has no effect when inLumivellRange is
    // false.
    if (!inLumivellRange) {
        lumivellable.SetInMainLumivellRange(false);
        lumivellable.SetInWeakLumivellRange(false);
    } else if (mainRange) {
        lumivellable.SetInMainLumivellRange(true);
    } else {
        lumivellable.SetInWeakLumivellRange(true);
    }
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
