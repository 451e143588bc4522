#pragma once

#include <cstdint>

namespace Cindral::Tools {

// What a stand-in attacker does around a viewed animation.
enum class CASTER : std::int32_t {
    NONE = 0,
    ATTACK_MELEE = 1,
    ATTACK_RANGE = 2,
    HURT_MELEE = 3,
    HURT_RANGE = 4,
    ATTACK_MELEE_DODGE = 5,
    SHOW_RANGE = 6,
    SHOW_MELEE = 7,
};

} // namespace Cindral::Tools
