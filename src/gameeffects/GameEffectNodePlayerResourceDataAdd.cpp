/*
 * Raises resourceData in the side's record by the stored value.
 */
#include "gameeffects/GameEffectNodePlayerResourceDataAdd.h"

#include "config/IntExtensions.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodePlayerResourceDataAdd::Apply()
{
    auto& record = Require(Require(item, "side").GetNodePlayerData(), "side record");
    // Saturated because a plain int sum could overflow: with 32-bit ints, 2147483647 plus 5 stays
    // at 2147483647.
    record.resourceData = Boot::IntExtensions::SaturatedAdd(record.resourceData, value);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
