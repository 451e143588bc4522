/*
 * Holds a battle record and a room from construction and links the two when applied, replacing the
 * room the record had.
 */
#include "gameeffects/GameEffectBattleRoomDataSet.h"

#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/RoomData.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectBattleRoomDataSet::GameEffectBattleRoomDataSet(std::shared_ptr<Exploration::BattleData> item,
                                                         std::shared_ptr<Exploration::RoomData> roomData)
    : GameEffectItem(std::move(item)), roomData(std::move(roomData))
{
}

void GameEffectBattleRoomDataSet::Apply()
{
    // Only the record is required; a null room is assigned like any other.
    Require(item, "battle record").roomData = roomData;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
