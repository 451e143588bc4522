/*
 * Overwrites the value of DungeonManager's awakening gauge, where the increase and decrease
 * effects change it by a step.
 */
#include "gameeffects/GameEffectDungeonAwakeSet.h"

#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectDungeonAwakeSet::Apply()
{
    Require(Exploration::DungeonManager::dungeonAwakeGauge, "dungeon awake gauge").SetAwakeValue(awakeLevel);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
