/*
 * Replaces the mission held by DungeonManager, which is shared state and not part of a side's
 * record.
 */
#include "gameeffects/GameEffectNodePlayerMissionSet.h"

#include "hub/Mission.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodePlayerMissionSet::Apply()
{
    // Comes before the assignment so that the current mission is replaced only after this check.
    Require(item, "mission");
    Exploration::DungeonManager::mission = item;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
