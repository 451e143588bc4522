/*
 * Passes a shared modifier and its awakening level on to DungeonManager when applied.
 */
#include "gameeffects/GameEffectDungeonAwakeAddModifier.h"

#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectDungeonAwakeAddModifier::Apply()
{
    // Called for the check alone; the shared_ptr itself is passed on below, so the result is
    // dropped.
    Require(item, "modifier");
    Exploration::DungeonManager::SetDungeonModifier(item, level);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
