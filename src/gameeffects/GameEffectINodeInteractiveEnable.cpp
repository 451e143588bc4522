/*
 * Clears the disable flag of the interactive object, undoing what the disabling effect sets.
 */
#include "gameeffects/GameEffectINodeInteractiveEnable.h"

#include "entities/INodeInteractive.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectINodeInteractiveEnable::Apply()
{
    Require(item, "interactive").SetDisable(false);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
