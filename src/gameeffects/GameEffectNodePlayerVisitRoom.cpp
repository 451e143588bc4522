/*
 * Passes the position to the Visit call of the side's record; the side's current room is left to
 * GameEffectNodePlayerSetRoom.
 */
#include "gameeffects/GameEffectNodePlayerVisitRoom.h"

#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodePlayerVisitRoom::Apply()
{
    auto& record = Require(Require(item, "side").GetNodePlayerData(), "side record");
    record.Visit(roomPosition);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
