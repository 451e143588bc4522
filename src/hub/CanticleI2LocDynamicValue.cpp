/*
 * Holds the steps shared by effect-text parameters: NewParam starts one with its name and no
 * value, NumberText turns a number into text, and Write stores that text both as the value and as
 * the plural text.
 */
#include "hub/CanticleI2LocDynamicValue.h"

#include "saves/SaveChecks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Cindral::Hub {

namespace {

// Indexed by the PARAM_NAME value, so the order must match the enum: HEAL = 9 picks the tenth
// entry.
constexpr std::array<std::string_view, 11> kParamNames = {
    "DAMAGE", "ARMOR", "STRENGTH", "DEXTERITY", "RANGE", "MOVEMENT_RANGE",
    "COGNITION", "ARMOR_PHYS", "ARMOR_ENER", "HEAL", "ATTACK",
};

} // namespace

bool CanticleI2LocDynamicValue::IsValidParamName(PARAM_NAME value)
{
    // A negative value becomes a huge std::size_t in the cast, so this one comparison rejects both
    // ends.
    return static_cast<std::size_t>(value) < kParamNames.size();
}

std::string_view CanticleI2LocDynamicValue::ToString(PARAM_NAME value)
{
    return IsValidParamName(value) ? kParamNames[static_cast<std::size_t>(value)] : std::string_view();
}

CanticleI2LocDynamicValue& CanticleI2LocDynamicValue::SetParamName(PARAM_NAME value)
{
    paramName = value;
    return *this;
}

void CanticleI2LocDynamicValue::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Enum(archive, "paramName", paramName, &IsValidParamName);
}

Brasswick::Localization::I2LocParamValue CanticleI2LocDynamicValue::NewParam() const
{
    return Brasswick::Localization::I2LocParamValue(std::string(ToString(paramName)), std::nullopt);
}

void CanticleI2LocDynamicValue::Write(Brasswick::Localization::I2LocParamValue& param,
                                      std::optional<std::string>& valueUsedForPlural, std::string text)
{
    // The copy has to come first, because the next line moves text away.
    valueUsedForPlural = text;
    param.Value = std::move(text);
}

std::string CanticleI2LocDynamicValue::NumberText(int value)
{
    return std::to_string(value);
}

std::string CanticleI2LocDynamicValue::NumberText(float value)
{
    // A value that is no number shows 0; a huge one shows the int range's end it passed.
    if (std::isnan(value)) return "0";
    // Clamping in double keeps the int limits exact, which float cannot: 3e9 becomes 2147483647.
    // Halves then round away from zero, so 2.5 reads "3".
    const double held = std::clamp(static_cast<double>(value), static_cast<double>(std::numeric_limits<int>::min()),
                                   static_cast<double>(std::numeric_limits<int>::max()));
    return std::to_string(std::lround(held));
}

} // namespace Cindral::Hub
