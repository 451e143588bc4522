#pragma once

#include <cstdint>

namespace Cindral::Dungeon::Interactive {

// The saved data of a spawn area. Here: the start positions of the expansion campaign's rooms.
class AreaSpawnDataMb {
public:
    enum class START_POSITION : std::int32_t { START_POSITION_1 = 0, START_POSITION_2 = 1, START_POSITION_3 = 2 };

    static bool IsValid(START_POSITION value)
    {
        return value >= START_POSITION::START_POSITION_1 && value <= START_POSITION::START_POSITION_3;
    }
};

} // namespace Cindral::Dungeon::Interactive
