#pragma once

#include "framework/Localization/I2LocParamValue.h"
#include "platform/serialization/Serializable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Cindral::Dungeon::Data {
class IEquipment;
}

namespace Cindral::Dungeon::Attacks {

// One parameter of an item's description that is read from the run-time item at display time.
// The parameter's name is the name of its `paramName` member; a term marks its place with "{[",
// that name and "]}".
class EquipmentI2LocDynamicValue : public Brasswick::Engine::Serializable {
public:
    enum class PARAM_NAME : std::int32_t {
        CONSUMABLE_QTMAX = 0,
        OVERLOAD_CAPACITY = 1,
        RELOAD_CAPACITY = 2,
        CRITICAL = 3,
        DODGE = 4,
        INITIATIVE = 5,
        MOVEMENT = 6,
        ENERGY_DAMAGE = 7,
        HEAL = 8,
        ENERGY_ARMOR = 9,
        PHYSICAL_ARMOR = 10,
        PHYSICAL_DAMAGE = 11,
    };
    static bool IsValidParamName(PARAM_NAME value);
    // The member's name; empty outside the members.
    static std::string_view ToString(PARAM_NAME value);

    PARAM_NAME paramName = PARAM_NAME::CONSUMABLE_QTMAX;

    EquipmentI2LocDynamicValue& SetParamName(PARAM_NAME value);

    // The named parameter with the value read from `equipment` (unset when there is nothing to
    // read); a value written is also the text that picks the plural form.
    virtual Brasswick::Localization::I2LocParamValue
    GetDynamicParam(const Data::IEquipment* equipment, std::optional<std::string>& valueUsedForPlural) const = 0;

    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // The parameter named by `paramName`, no value yet.
    Brasswick::Localization::I2LocParamValue NewParam() const;
    // Sets the parameter's value and the plural text to `text`.
    static void Write(Brasswick::Localization::I2LocParamValue& param, std::optional<std::string>& valueUsedForPlural,
                      std::string text);
};

} // namespace Cindral::Dungeon::Attacks
