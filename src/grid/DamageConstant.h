#pragma once

#include <cstdint>

namespace Brasswick::Engine {
struct Color;
}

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

    // The outcome of a hit.
    enum class HIT_TYPE : std::int32_t { NOT_DEFINED = 0, HIT = 1, HIT_CRITICAL = 2, DODGE = 3, MISS = 4 };
    // Flags a targeting rule may carry.
    enum class HIT_BEHAVIOURS : std::int32_t { IGNORE_DODGE = 0, NO_CRITICAL = 1 };

    static bool IsValid(DAMAGE_TYPE type)
    {
        const auto value = static_cast<std::int32_t>(type);
        return value >= 0 && value <= 45 && value % 5 == 0;
    }

    // Health damage that physical armour would have reduced; the armour-only types say no.
    static bool IsPhysical(DAMAGE_TYPE type) { return type == DAMAGE_TYPE::HEALTH_PHYSICAL; }
    static bool IsEnergetic(DAMAGE_TYPE type) { return type == DAMAGE_TYPE::HEALTH_ENERGETIC; }
    // The colour of a damage text: the armour's colour for health damage it would reduce, the
    // health colour for plain health damage, white otherwise.
    static Brasswick::Engine::Color GetColor(DAMAGE_TYPE type);
};

} // namespace Cindral::Dungeon::Grids
