/*
 * Keeps the awakening points and derives the alarm level and step filling from them on demand, so
 * awakeValue is the only state to save.
 */
#include "tasks/exploration/DungeonAwakeGauge.h"

#include "platform/serialization/Archive.h"

#include <algorithm>
#include <cmath>

namespace Cindral::Dungeon::Exploration {

void DungeonAwakeGauge::IncreaseAwakeValue(std::int32_t n)
{
    // Worked out wide, so a huge n saturates instead of wrapping.
    const long long sum = static_cast<long long>(awakeValue) + n;
    // 33 plus 5 stops at 35; a negative n also works, 2 plus -5 stopping at 0.
    awakeValue = static_cast<std::int32_t>(std::clamp<long long>(sum, 0, GetMaxAwakeValue()));
}

void DungeonAwakeGauge::DecreaseAwakeValue(std::int32_t n)
{
    if (n <= 0) return;
    const long long difference = static_cast<long long>(awakeValue) - n;
    // The upper bound is the present value, not 35, so a value set to 50 loses 10 and becomes 40.
    // The inner max keeps the bounds ordered when the value is negative.
    awakeValue = static_cast<std::int32_t>(std::clamp<long long>(difference, 0, std::max(awakeValue, 0)));
}

AWAKE_LEVEL DungeonAwakeGauge::GetAlarmLevel(std::int32_t value)
{
    // Tested from the top down, as a high value passes the lower thresholds too.
    if (value >= LEVEL_7) return AWAKE_LEVEL::LEVEL_7;
    if (value >= LEVEL_6) return AWAKE_LEVEL::LEVEL_6;
    if (value >= LEVEL_5) return AWAKE_LEVEL::LEVEL_5;
    if (value >= LEVEL_4) return AWAKE_LEVEL::LEVEL_4;
    if (value >= LEVEL_3) return AWAKE_LEVEL::LEVEL_3;
    if (value >= LEVEL_2) return AWAKE_LEVEL::LEVEL_2;
    if (value >= LEVEL_1) return AWAKE_LEVEL::LEVEL_1;
    return AWAKE_LEVEL::LEVEL_0;
}

std::int32_t DungeonAwakeGauge::GetAwakeValue(AWAKE_LEVEL level)
{
    const auto number = static_cast<std::int32_t>(level);
    return number >= 0 && number <= 7 ? 5 * number : 0;
}

float DungeonAwakeGauge::GetNormalizedAwakeValue() const
{
    // 13 points give 2.6, so 0.6; an exact threshold gives 0, the full 35 included.
    return std::fmod(static_cast<float>(awakeValue) / 5.0f, 1.0f);
}

void DungeonAwakeGauge::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("awakeValue", awakeValue);
}

} // namespace Cindral::Dungeon::Exploration
