#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Cindral::Dungeon::Entities {

// The two name lists content animators follow. Animation controllers receive triggers, and
// animations raise events, named exactly as these members (case-sensitive, "Interract" too).
class NodeConfig {
public:
    enum class TRIGGER : std::int32_t {
        None = 0,
        Idle = 1,
        Walk = 2,
        Walk_Target = 3,
        Walk_End = 4,
        Death = 5,
        Death_End = 6,
        Reanimate = 7,
        Dodge = 8,
        Dodge_End = 9,
        Pushback = 10,
        Pushback_Death = 11,
        Pushback_End = 12,
        Attack_Melee = 13,
        Attack_Melee_Charge = 14,
        Attack_Range = 15,
        Attack_Range_End = 16,
        Attack_Left = 17,
        Attack_Left_End = 18,
        Attack_Right = 19,
        Attack_Right_End = 20,
        Open = 21,
        Close = 22,
        Hurt_Range = 23,
        Hurt_Range_Death = 24,
        Hurt_Melee = 25,
        Hurt_Melee_Death = 26,
        Hurt_End = 27,
        Awake = 28,
        Awake_End = 29,
        Repair = 30,
        Repaired = 31,
        Command = 32,
        Hacking = 33,
        Interract = 34,
        Praying = 35,
        Selection = 36,
        Selection_End = 37,
        Throne = 38,
        Throne_End = 39,
        Jetpack = 40,
        Jetpack_End = 41,
        DeflectionShield = 42,
        BlinkShift = 43,
        BlinkShift_End = 44,
        Overwatch = 45,
        Climb = 46,
        Climb_End = 47,
        Special_Ability = 48,
        Laying = 49,
        Laying_End = 50,
        Attack_Tendrach = 51,
        Loading_Weapon = 52,
        Loading_Weapon_End = 53,
        Action = 54,
    };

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
    static std::string ToString(TRIGGER trigger);
    static std::string ToString(EVENT event);
    // The member of exactly that name; none for any other text.
    static std::optional<TRIGGER> TriggerFromString(std::string_view name);
    static std::optional<EVENT> EventFromString(std::string_view name);
};

} // namespace Cindral::Dungeon::Entities
