#pragma once

#include <cstdint>

namespace Cindral::Hub {

// The body slots of equipment; stored in saves and authored in definitions.
enum class SLOT : std::int32_t {
    NONE = 0,
    HEAD = 1,
    TORSO = 2,
    ARMS = 3,
    LEGS = 4,
    HANDS = 5,
    BACKPACK_1 = 6,
    BACKPACK_2 = 7,
    BACKPACK_3 = 8,
    WEAPON_LEFT = 9,
    WEAPON_RIGHT = 10,
    TENTACLE_LEFT = 11,
    TENTACLE_RIGHT = 12,
    BACKPACK_KYRATHI = 13,
};

inline bool IsValidSlot(SLOT value)
{
    return value >= SLOT::NONE && value <= SLOT::BACKPACK_KYRATHI;
}

} // namespace Cindral::Hub
