/*
 * Ties a parameter's number in content to the name that a term looks for, and gives derived values
 * their shared building steps. A derived class starts from `NewParam`, which carries the name but
 * no value, and calls `Write` once it has something to show.
 */
#include "data/EquipmentI2LocDynamicValue.h"

#include "saves/SaveChecks.h"

#include <array>

namespace Cindral::Dungeon::Attacks {

namespace {

// Indexed by the enum's number, so the order must follow `PARAM_NAME`: HEAL is 8 and is the ninth
// entry. A new member needs its name at the same position.
constexpr std::array<std::string_view, 12> kParamNames = {
    "CONSUMABLE_QTMAX", "OVERLOAD_CAPACITY", "RELOAD_CAPACITY", "CRITICAL",     "DODGE",          "INITIATIVE",
    "MOVEMENT",         "ENERGY_DAMAGE",     "HEAL",            "ENERGY_ARMOR", "PHYSICAL_ARMOR", "PHYSICAL_DAMAGE",
};

} // namespace

bool EquipmentI2LocDynamicValue::IsValidParamName(PARAM_NAME value)
{
    // The unsigned cast rejects negatives with the same comparison: -1 becomes 4294967295, which
    // is not below 12.
    return static_cast<std::uint32_t>(value) < kParamNames.size();
}

std::string_view EquipmentI2LocDynamicValue::ToString(PARAM_NAME value)
{
    return IsValidParamName(value) ? kParamNames[static_cast<std::size_t>(value)] : std::string_view();
}

EquipmentI2LocDynamicValue& EquipmentI2LocDynamicValue::SetParamName(PARAM_NAME value)
{
    paramName = value;
    return *this;
}

void EquipmentI2LocDynamicValue::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Enum(archive, "paramName", paramName, &IsValidParamName);
}

Brasswick::Localization::I2LocParamValue EquipmentI2LocDynamicValue::NewParam() const
{
    return Brasswick::Localization::I2LocParamValue(std::string(ToString(paramName)), std::nullopt);
}

void EquipmentI2LocDynamicValue::Write(Brasswick::Localization::I2LocParamValue& param,
                                       std::optional<std::string>& valueUsedForPlural, std::string text)
{
    // Copied before the move on the next line; in the other order the plural text would be taken
    // from a moved-from string.
    valueUsedForPlural = text;
    param.Value = std::move(text);
}

} // namespace Cindral::Dungeon::Attacks
