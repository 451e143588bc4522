#pragma once

#include "framework/Localization/I2LocParamValue.h"
#include "platform/serialization/Serializable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Cindral::Dungeon::Data {

class Attribute;
class Buff;

// One parameter of a buff's description that is read from the buff the description is bound
// to. The parameter's name is the name of its `paramName` member; a term marks its place with
// "{[", that name and "]}".
class BuffI2LocDynamicValue : public Brasswick::Engine::Serializable {
public:
    enum class PARAM_NAME : std::int32_t {
        DEFENSIVE_MATRIX_DODGE = 0,
        CRITICAL = 1,
        DAMAGE = 2,
        MOVE = 3,
        RANGE = 4,
        ARMOR_PHYS = 5,
        ARMOR_ENER = 6,
        ATTACK = 7,
        ARMOR = 8,
        MOVEMENT_RANGE = 9,
        BONUS = 10,
    };
    static bool IsValidParamName(PARAM_NAME value);
    // The member's name; empty outside the members.
    static std::string_view ToString(PARAM_NAME value);

    PARAM_NAME paramName = PARAM_NAME::DEFENSIVE_MATRIX_DODGE;

    BuffI2LocDynamicValue& SetParamName(PARAM_NAME value);

    // The named parameter with the value read from `buff` (unset when there is nothing to read);
    // a value written is also the text that picks the plural form.
    virtual Brasswick::Localization::I2LocParamValue GetDynamicParam(const Buff* buff,
                                                                     std::optional<std::string>& valueUsedForPlural) const = 0;

    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // The parameter named by `paramName`, no value yet.
    Brasswick::Localization::I2LocParamValue NewParam() const;
    // Sets the parameter's value and the plural text to `text`.
    static void Write(Brasswick::Localization::I2LocParamValue& param, std::optional<std::string>& valueUsedForPlural,
                      std::string text);
    // Decimal text; a float in its shortest form in the current language (3 as "3", 2.5 as
    // "2.5", or "2,5" where the language writes a decimal comma).
    static std::string NumberText(float value);
    static std::string NumberText(int value);
    // The raw value of the last of the buff's modifiers that `isKind` accepts; 0 without one.
    static float LastRawValue(const Buff& buff, bool (*isKind)(const Attribute&));
};

} // namespace Cindral::Dungeon::Data
