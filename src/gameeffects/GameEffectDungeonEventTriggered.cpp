/*
 * Swaps DungeonManager's static current event for the pointer held here.
 */
#include "gameeffects/GameEffectDungeonEventTriggered.h"

#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectDungeonEventTriggered::Apply()
{
    // No Require on the pointer, because null is a valid value here.
    Exploration::DungeonManager::dungeonEvent = nodeEvent;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
