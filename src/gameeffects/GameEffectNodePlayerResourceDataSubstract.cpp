/*
 * Lowers resourceData in the side's record by the stored value, with a floor of 0.
 */
#include "gameeffects/GameEffectNodePlayerResourceDataSubstract.h"

#include "config/IntExtensions.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"

#include <algorithm>
#include <cstdint>

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodePlayerResourceDataSubstract::Apply()
{
    auto& record = Require(Require(item, "side").GetNodePlayerData(), "side record");
    // Subtracted in 64 bits so that two ints cannot overflow: 30 less 50 gives -20, which becomes
    // 0.
    const std::int64_t left = std::max<std::int64_t>(std::int64_t{record.resourceData} - value, 0);
    // A negative value makes the result grow, possibly past int, hence the saturation.
    record.resourceData = Boot::IntExtensions::Saturate(left);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
