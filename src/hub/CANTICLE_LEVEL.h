#pragma once

#include <cstdint>

namespace Cindral::Hub {

// The levels of a canticle; there is no level 0.
enum class CANTICLE_LEVEL : std::int32_t {
    LVL_1 = 1,
    LVL_2 = 2,
    LVL_3 = 3,
};

} // namespace Cindral::Hub
