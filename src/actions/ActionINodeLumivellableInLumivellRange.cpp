/*
 * Forwards the two range flags given at construction to one game effect, without combining or
 * checking them here; a null object is skipped, so no effect is made.
 */
#include "actions/ActionINodeLumivellableInLumivellRange.h"

#include "entities/INodeLumivellable.h"
#include "gameeffects/GameEffectINodeLumivellableInLumivellRange.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionINodeLumivellableInLumivellRange::ManageGameEffects()
{
    if (!item) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeLumivellableInLumivellRange>(item, inLumivellRange,
                                                                                              mainRange));
}

} // namespace Cindral::Dungeon::Actions
