#pragma once

#include <cstdint>

namespace Cindral::Dungeon::Data {

// The tier of a commander's customisation part.
enum class EQUIPMENT_LEVEL : std::int32_t { TUTORIAL = -10, LVL_1 = 0, LVL_2 = 1, LVL_3 = 2, LVL_4 = 3, LVL_5 = 4 };

inline bool IsValidEquipmentLevel(EQUIPMENT_LEVEL value)
{
    return value == EQUIPMENT_LEVEL::TUTORIAL || (value >= EQUIPMENT_LEVEL::LVL_1 && value <= EQUIPMENT_LEVEL::LVL_5);
}

} // namespace Cindral::Dungeon::Data
