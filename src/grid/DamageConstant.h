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

    static bool IsValid(DAMAGE_TYPE type)
    {
        const auto value = static_cast<std::int32_t>(type);
        return value >= 0 && value <= 45 && value % 5 == 0;
    }
};

} // namespace Cindral::Dungeon::Grids
