#pragma once

#include <cstdint>

namespace Cindral::Dungeon::Exploration {

// The awakening levels of a mission's alarm; units and objects take part from their level on.
enum class AWAKE_LEVEL : std::int32_t {
    LEVEL_0 = 0,
    LEVEL_1 = 1,
    LEVEL_2 = 2,
    LEVEL_3 = 3,
    LEVEL_4 = 4,
    LEVEL_5 = 5,
    LEVEL_6 = 6,
    LEVEL_7 = 7,
};

} // namespace Cindral::Dungeon::Exploration
