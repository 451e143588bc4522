/*
 * Sets the ended state only; it neither checks nor clears the started one.
 */
#include "gameeffects/GameEffectINodeDungeonEventEnd.h"

#include "entities/INodeDungeonEvent.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectINodeDungeonEventEnd::Apply()
{
    Require(item, "dungeon event").SetIsEnded(true);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
