#pragma once

#include <cstdint>

namespace Cindral::Dungeon::Exploration {

// A battle room of a mission. Here: the tilesets and the kinds of room, as content and saves
// store them (integers).
class Room {
public:
    enum class TILESET : std::int32_t {
        TEST = 0,
        SETHNAR = 1,
        MORKHAL = 2,
        TIRZHEL = 3,
        QUTHRAN = 4,
        ASHBARAD = 5,
        VELKHOR = 6,  // the final tomb
        STARHOLD = 7,
    };
    enum class TYPE : std::int32_t { FIGHT = 0, TUTO = 1, LORD = 2, BOSS = 3 };

    static bool IsValid(TILESET tileset) { return tileset >= TILESET::TEST && tileset <= TILESET::STARHOLD; }
    static bool IsValid(TYPE type) { return type >= TYPE::FIGHT && type <= TYPE::BOSS; }
};

} // namespace Cindral::Dungeon::Exploration
