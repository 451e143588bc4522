/*
 * Sets the triggered flag of an area trigger when applied.
 */
#include "gameeffects/GameEffectIAreaTriggerTrigger.h"

#include "entities/IAreaTrigger.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectIAreaTriggerTrigger::Apply()
{
    // Only ever sets the flag; this effect has no way to clear it.
    Require(item, "area trigger").SetIsTriggered(true);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
