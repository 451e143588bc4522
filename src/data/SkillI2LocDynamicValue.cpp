/*
 * Turns a parameter kind into its name, and builds, fills and saves the parameter of that name for
 * the classes that read skill values. Such a class calls NewParam first and Write once it has a
 * value.
 */
#include "data/SkillI2LocDynamicValue.h"

#include "saves/SaveChecks.h"

#include <array>

namespace Cindral::Dungeon::Attacks {

namespace {

// Indexed by enum number, so the order must match PARAM_NAME: DAMAGE is 3 and stands fourth.
constexpr std::array<std::string_view, 20> kParamNames = {
    "HEAL",       "DURABILITY", "OVERLOAD",  "DAMAGE",     "MARK_DAMAGE",
    "AMMO",       "PUSHBACK",   "TURN",      "RANGE",      "DMG",
    "ARMOR_PHYS", "ARMOR_ENER", "COGNITION", "DEFENSIVE_MATRIX_DODGE", "COOLDOWN",
    "AUGMENT",    "MOVE",       "XP",        "CRITICAL",   "CANTICLES",
};

} // namespace

bool SkillI2LocDynamicValue::IsValidParamName(PARAM_NAME value)
{
    // The unsigned cast turns -1 into 4294967295, so one comparison rejects negative numbers as
    // well as 20 and above.
    return static_cast<std::uint32_t>(value) < kParamNames.size();
}

std::string_view SkillI2LocDynamicValue::ToString(PARAM_NAME value)
{
    return IsValidParamName(value) ? kParamNames[static_cast<std::size_t>(value)] : std::string_view();
}

SkillI2LocDynamicValue& SkillI2LocDynamicValue::SetParamName(PARAM_NAME value)
{
    paramName = value;
    return *this;
}

void SkillI2LocDynamicValue::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Enum(archive, "paramName", paramName, &IsValidParamName);
}

Brasswick::Localization::I2LocParamValue SkillI2LocDynamicValue::NewParam() const
{
    return Brasswick::Localization::I2LocParamValue(std::string(ToString(paramName)), std::nullopt);
}

void SkillI2LocDynamicValue::Write(Brasswick::Localization::I2LocParamValue& param,
                                   std::optional<std::string>& valueUsedForPlural, std::string text)
{
    // Copied before the move below, which leaves `text` with unspecified content.
    valueUsedForPlural = text;
    param.Value = std::move(text);
}

} // namespace Cindral::Dungeon::Attacks
