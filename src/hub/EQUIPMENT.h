#pragma once

#include <cstdint>

namespace Cindral::Hub {

// The catalogue of a commander's customisation parts, grouped by value range; each group is
// opened by its marker value. Parts name their entry by number.
enum class EQUIPMENT : std::int32_t {
    NONE = 0,
    WEAPONS = 999,
    VANGUARD_GAUNTLETS = 1001,
    SURGE_AXE = 1002,
    ZEPHEL_SCOURGE = 1006,
    TALVIC_FLAMER = 1012,
    PYRELANCE = 1013,
    ARC_RIFLE = 1014,
    SHARD_MORTAR = 1015,
    BACKPACK_ITEMS = 9999,
    ORBDRONE = 10000,
    NOISE_REDUCTOR = 10001,
    BODY_PARTS = 99999,
    FORGE_HOOD = 100000,
    ASH_MANTLE = 100001,
    PLATED_GREAVES = 100002,
    TENDRACH_LIMBS = 999999,
    TENDRACH_LIMB = 1000000,
};

// NONE, a marker, or an entry of its group: weapons 1000 to 1025, backpack items 10000 to
// 10012, body parts 100000 to 100003, tendrach limbs 1000000 to 1000003.
inline bool IsValidEquipment(EQUIPMENT value)
{
    const auto v = static_cast<std::int32_t>(value);
    const auto in = [v](std::int32_t marker, std::int32_t last) { return v >= marker && v <= last; };
    return v == 0 || in(999, 1025) || in(9999, 10012) || in(99999, 100003) || in(999999, 1000003);
}

} // namespace Cindral::Hub
