/*
 * Sends a decrease of nb to the awakening gauge held statically by DungeonManager.
 */
#include "gameeffects/GameEffectDungeonAwakeDecrease.h"

#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectDungeonAwakeDecrease::Apply()
{
    // The gauge is looked up here, not at construction, so the one held at this moment is changed.
    Require(Exploration::DungeonManager::dungeonAwakeGauge, "dungeon awake gauge").DecreaseAwakeValue(nb);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
