#pragma once

#include <cstdint>

namespace Cindral::Hub {

// Which model variant of its slot an item shows; stored in saves and authored in parts.
enum class SLOT_ITEM : std::int32_t { DEFAULT = 0, A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, G = 7, H = 8, I = 9, J = 10 };

inline bool IsValidSlotItem(SLOT_ITEM value)
{
    return value >= SLOT_ITEM::DEFAULT && value <= SLOT_ITEM::J;
}

} // namespace Cindral::Hub
