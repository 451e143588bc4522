#pragma once

#include <cstdint>
#include <string>

namespace Cindral::Dungeon::Entities {

class NodeConfig {
public:
    // Animation events; content animations raise them by these exact names.
    enum class EVENT : std::int32_t {
        None = 0,
        Attack_Hit = 1,
        Attack_Hit_End = 2,
        Death_End = 3,
        VFX_Attack_Left = 4,
        VFX_Attack_Left_Loaded = 5,
        VFX_Attack_Right = 6,
        VFX_Attack_Right_Loaded = 7,
        VFX_Orb = 8,
        Repair_End = 9,
        Jetpack_Ready = 10,
        Jetpack_End = 11,
        VFX_Attack_Range = 12,
        Spawn_Mite = 13,
    };

    // The member name, or the number for a value that names no member.
    static std::string ToString(EVENT event);
};

} // namespace Cindral::Dungeon::Entities
