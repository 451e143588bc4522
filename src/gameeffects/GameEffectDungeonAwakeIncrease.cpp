/*
 * Sends an increase of nb to the gauge that DungeonManager holds when Apply runs, not when the
 * effect is built.
 */
#include "gameeffects/GameEffectDungeonAwakeIncrease.h"

#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectDungeonAwakeIncrease::Apply()
{
    Require(Exploration::DungeonManager::dungeonAwakeGauge, "dungeon awake gauge").IncreaseAwakeValue(nb);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
