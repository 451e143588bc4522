/*
 * Translates animator triggers and animation events to their content names and back through two
 * tables indexed by enum value. Both directions share the same table, so a name and its value
 * cannot drift apart between them. The public overloads only choose the table; the two templates
 * do the work.
 */
#include "entities/NodeConfig.h"

#include <array>

namespace Cindral::Dungeon::Entities {

namespace {

// Indexed by value: the members are numbered from 0 without gaps.
constexpr std::array<std::string_view, 55> kTriggerNames{
    "None",
    "Idle",
    "Walk",
    "Walk_Target",
    "Walk_End",
    "Death",
    "Death_End",
    "Reanimate",
    "Dodge",
    "Dodge_End",
    "Pushback",
    "Pushback_Death",
    "Pushback_End",
    "Attack_Melee",
    "Attack_Melee_Charge",
    "Attack_Range",
    "Attack_Range_End",
    "Attack_Left",
    "Attack_Left_End",
    "Attack_Right",
    "Attack_Right_End",
    "Open",
    "Close",
    "Hurt_Range",
    "Hurt_Range_Death",
    "Hurt_Melee",
    "Hurt_Melee_Death",
    "Hurt_End",
    "Awake",
    "Awake_End",
    "Repair",
    "Repaired",
    "Command",
    "Hacking",
    "Interract",
    "Praying",
    "Selection",
    "Selection_End",
    "Throne",
    "Throne_End",
    "Jetpack",
    "Jetpack_End",
    "DeflectionShield",
    "BlinkShift",
    "BlinkShift_End",
    "Overwatch",
    "Climb",
    "Climb_End",
    "Special_Ability",
    "Laying",
    "Laying_End",
    "Attack_Tendrach",
    "Loading_Weapon",
    "Loading_Weapon_End",
    "Action",
};

// The size is written out: too few names would still compile and leave empty entries at the end,
// so a new member needs its name at its own index and a larger size.
constexpr std::array<std::string_view, 14> kEventNames{
    "None",
    "Attack_Hit",
    "Attack_Hit_End",
    "Death_End",
    "VFX_Attack_Left",
    "VFX_Attack_Left_Loaded",
    "VFX_Attack_Right",
    "VFX_Attack_Right_Loaded",
    "VFX_Orb",
    "Repair_End",
    "Jetpack_Ready",
    "Jetpack_End",
    "VFX_Attack_Range",
    "Spawn_Mite",
};

// An event of 13 gives "Spawn_Mite", while 14 or -1 falls outside the table and gives "14" or
// "-1", which ValueOf does not read back.
template <class E, std::size_t N>
std::string NameOf(E value, const std::array<std::string_view, N>& names)
{
    const auto index = static_cast<std::int64_t>(value);
    if (index >= 0 && static_cast<std::size_t>(index) < names.size()) return std::string(names[static_cast<std::size_t>(index)]);
    return std::to_string(index);
}

// The caller names the enum, since the text alone is ambiguous: "Death_End" is 6 as a trigger and
// 3 as an event.
template <class E, std::size_t N>
std::optional<E> ValueOf(std::string_view name, const std::array<std::string_view, N>& names)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

} // namespace

std::string NodeConfig::ToString(TRIGGER trigger)
{
    return NameOf(trigger, kTriggerNames);
}

std::string NodeConfig::ToString(EVENT event)
{
    return NameOf(event, kEventNames);
}

std::optional<NodeConfig::TRIGGER> NodeConfig::TriggerFromString(std::string_view name)
{
    return ValueOf<TRIGGER>(name, kTriggerNames);
}

std::optional<NodeConfig::EVENT> NodeConfig::EventFromString(std::string_view name)
{
    return ValueOf<EVENT>(name, kEventNames);
}

} // namespace Cindral::Dungeon::Entities
