/*
 * Raises the interactive object's execution count through the object's own method, so each Apply
 * counts again.
 */
#include "gameeffects/GameEffectINodeInteractiveExecute.h"

#include "entities/INodeInteractive.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectINodeInteractiveExecute::Apply()
{
    Require(item, "interactive").IncreaseCurrentExecution();
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
