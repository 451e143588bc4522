/*
 * Sets a flag on the interactive object that records its automatic execution for a gauge rise;
 * applying twice changes nothing more.
 */
#include "gameeffects/GameEffectINodeInteractiveExecuteWhenAwakeGaugeIncrease.h"

#include "entities/INodeInteractive.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectINodeInteractiveExecuteWhenAwakeGaugeIncrease::Apply()
{
    Require(item, "interactive").SetHasAutoExecuteWhenAwakeGaugeIncreased(true);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
