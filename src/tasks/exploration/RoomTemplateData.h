#pragma once

#include <cstdint>

namespace Cindral::Dungeon::Exploration {

// The layout variant of a battle room. Here: the template numbers.
class RoomTemplateData {
public:
    enum class TEMPLATE : std::int32_t {
        TEMPLATE_1 = 0,
        TEMPLATE_2 = 1,
        TEMPLATE_3 = 2,
        TEMPLATE_4 = 3,
        TEMPLATE_5 = 4,
        TEMPLATE_6 = 5,
        TEMPLATE_7 = 6,
        TEMPLATE_8 = 7,
        TEMPLATE_9 = 8,
        TEMPLATE_10 = 9,
    };

    static bool IsValid(TEMPLATE value) { return value >= TEMPLATE::TEMPLATE_1 && value <= TEMPLATE::TEMPLATE_10; }
};

} // namespace Cindral::Dungeon::Exploration
