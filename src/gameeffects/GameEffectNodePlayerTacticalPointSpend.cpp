#include "gameeffects/GameEffectNodePlayerTacticalPointSpend.h"

#include "entities/CognitionGauge.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"

#include <algorithm>
#include <cstdint>

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodePlayerTacticalPointSpend::Apply()
{
    auto& record = Require(Require(item, "side").GetNodePlayerData(), "side record");
    // Worked out in 64 bits: both numbers may come from content. A gauge below 0 holds nothing.
    const std::int64_t size = std::max(Entities::CognitionGauge::GetSize(), 0);
    const std::int64_t points = std::clamp<std::int64_t>(std::int64_t{record.tacticalPoint} - value, 0, size);
    record.tacticalPoint = static_cast<int>(points);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
