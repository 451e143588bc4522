/*
 * Supplies the shared steps of the description parameters: NewParam creates a named parameter
 * without a value, a subclass reads a number, NumberText turns it into text, and Write stores that
 * text. A parameter that skips Write stays unset and leaves the plural text as it was.
 */
#include "data/BuffI2LocDynamicValue.h"

#include "data/Attribute.h"
#include "data/Buff.h"
#include "platform/localization/TextFormatter.h"
#include "saves/SaveChecks.h"

#include <array>
#include <charconv>

namespace Cindral::Dungeon::Data {

namespace {

// Indexed by the enum's numbers, so the order must match PARAM_NAME.
constexpr std::array<std::string_view, 11> kParamNames = {
    "DEFENSIVE_MATRIX_DODGE", "CRITICAL", "DAMAGE", "MOVE", "RANGE", "ARMOR_PHYS",
    "ARMOR_ENER", "ATTACK", "ARMOR", "MOVEMENT_RANGE", "BONUS",
};

template <class Number>
std::string ShortestText(Number value)
{
    // The longest int, -2147483648, takes 11 characters, so 32 leave ample room.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars adds no terminating zero, so the end pointer sets the length.
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

} // namespace

bool BuffI2LocDynamicValue::IsValidParamName(PARAM_NAME value)
{
    // A negative number wraps to a huge unsigned one, so this single comparison rejects both -1
    // and 11.
    return static_cast<std::size_t>(value) < kParamNames.size();
}

std::string_view BuffI2LocDynamicValue::ToString(PARAM_NAME value)
{
    return IsValidParamName(value) ? kParamNames[static_cast<std::size_t>(value)] : std::string_view();
}

BuffI2LocDynamicValue& BuffI2LocDynamicValue::SetParamName(PARAM_NAME value)
{
    paramName = value;
    return *this;
}

void BuffI2LocDynamicValue::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Enum(archive, "paramName", paramName, &IsValidParamName);
}

Brasswick::Localization::I2LocParamValue BuffI2LocDynamicValue::NewParam() const
{
    return Brasswick::Localization::I2LocParamValue(std::string(ToString(paramName)), std::nullopt);
}

void BuffI2LocDynamicValue::Write(Brasswick::Localization::I2LocParamValue& param,
                                  std::optional<std::string>& valueUsedForPlural, std::string text)
{
    // The copy must come first, because the next line moves the text away.
    valueUsedForPlural = text;
    param.Value = std::move(text);
}

std::string BuffI2LocDynamicValue::NumberText(float value)
{
    // As the platform writes reals: shortest form, the current language's decimal separator,
    // whatever the C locale.
    return Brasswick::Engine::TextFormatter::Format("{0}", {Brasswick::Engine::FormatArgument(value)});
}

std::string BuffI2LocDynamicValue::NumberText(int value)
{
    return ShortestText(value);
}

float BuffI2LocDynamicValue::LastRawValue(const Buff& buff, bool (*isKind)(const Attribute&))
{
    float value = 0.0f;
    for (const auto& modifier : buff.GetModifiers()) {
        // No break here: raw values 2 and then 5 give 5, not 7.
        if (modifier && isKind(*modifier)) value = modifier->GetRawValue();
    }
    return value;
}

} // namespace Cindral::Dungeon::Data
