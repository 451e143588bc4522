/*
 * Overwrites the side's current room in its record. It does not add the room to the visited ones;
 * GameEffectNodePlayerVisitRoom does that.
 */
#include "gameeffects/GameEffectNodePlayerSetRoom.h"

#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodePlayerSetRoom::Apply()
{
    auto& record = Require(Require(item, "side").GetNodePlayerData(), "side record");
    record.room = roomPosition;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
