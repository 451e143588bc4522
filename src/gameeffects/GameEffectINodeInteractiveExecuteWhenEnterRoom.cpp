/*
 * Sets the interactive object's flag for automatic execution on room entry, and nothing here
 * clears it again.
 */
#include "gameeffects/GameEffectINodeInteractiveExecuteWhenEnterRoom.h"

#include "entities/INodeInteractive.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectINodeInteractiveExecuteWhenEnterRoom::Apply()
{
    Require(item, "interactive").SetHasAutoExecuteWhenEnterRoom(true);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
