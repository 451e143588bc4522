/*
 * Puts the room pointer into BattleManager's static slot, unchecked because null is a valid value.
 */
#include "gameeffects/GameEffectSetRoom.h"

#include "tasks/battle/BattleManager.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectSetRoom::GameEffectSetRoom(Exploration::Room* room) : room(room) {}

void GameEffectSetRoom::Apply()
{
    Battle::BattleManager::room = room;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
