/*
 * Points DungeonManager's static victory action list at the one held here.
 */
#include "gameeffects/GameEffectDungeonEventActionVictorySet.h"

#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectDungeonEventActionVictorySet::Apply()
{
    // Replaces the earlier list; a null pointer is stored as it is, without a Require check.
    Exploration::DungeonManager::dungeonEventActionVictory = actions;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
