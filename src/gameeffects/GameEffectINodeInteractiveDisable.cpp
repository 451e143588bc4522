/*
 * Switches off the interactive object by passing true to its disable flag when applied.
 */
#include "gameeffects/GameEffectINodeInteractiveDisable.h"

#include "entities/INodeInteractive.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectINodeInteractiveDisable::Apply()
{
    Require(item, "interactive").SetDisable(true);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
