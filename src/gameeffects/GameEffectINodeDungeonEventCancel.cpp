/*
 * Sets both states to false, so it reverses GameEffectINodeDungeonEventStart and
 * GameEffectINodeDungeonEventEnd alike.
 */
#include "gameeffects/GameEffectINodeDungeonEventCancel.h"

#include "entities/INodeDungeonEvent.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectINodeDungeonEventCancel::Apply()
{
    auto& nodeEvent = Require(item, "dungeon event");
    nodeEvent.SetIsStarted(false);
    nodeEvent.SetIsEnded(false);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
