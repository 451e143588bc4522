#pragma once

#include <cstdint>

namespace Cindral::Dungeon::Grids {

// Where the points of an attack or of flat damage go.
class DamageConstant {
public:
    enum class DAMAGE_TYPE : std::int32_t {
        PHYSICAL = 0,
        ENERGETIC = 5,
        RANDOM_ARMOR = 10,
        ALL_ARMOR = 15,
        ALL = 20,
        HEALTH_PHYSICAL = 25,
        HEALTH_ENERGETIC = 30,
        HEALTH_RANDOM = 35,
        HEALTH = 40,
        NONE = 45,
    };

    // The outcome of a hit.
    enum class HIT_TYPE : std::int32_t { NOT_DEFINED = 0, HIT = 1, HIT_CRITICAL = 2, DODGE = 3, MISS = 4 };
    // Flags a targeting rule may carry.
    enum class HIT_BEHAVIOURS : std::int32_t { IGNORE_DODGE = 0, NO_CRITICAL = 1 };

    static bool IsValid(DAMAGE_TYPE type)
    {
        const auto value = static_cast<std::int32_t>(type);
        return value >= 0 && value <= 45 && value % 5 == 0;
    }
};

} // namespace Cindral::Dungeon::Grids
