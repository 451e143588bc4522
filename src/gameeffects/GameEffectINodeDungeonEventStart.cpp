/*
 * Sets the started state only; an ended state from before is not cleared here.
 */
#include "gameeffects/GameEffectINodeDungeonEventStart.h"

#include "entities/INodeDungeonEvent.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectINodeDungeonEventStart::Apply()
{
    Require(item, "dungeon event").SetIsStarted(true);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
