#pragma once

#include "framework/Localization/I2LocParamValue.h"
#include "platform/serialization/Serializable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Cindral::Hub {

class Canticle;

// One parameter of a canticle's effect text that is read from the canticle itself (a buff it
// gives, the points of its effect task), so the text always matches the data. The parameter's
// name is the name of its `paramName` member; a term marks its place with "{[", that name
// and "]}".
class CanticleI2LocDynamicValue : public Brasswick::Engine::Serializable {
public:
    enum class PARAM_NAME : std::int32_t {
        DAMAGE = 0,
        ARMOR = 1,
        STRENGTH = 2,
        DEXTERITY = 3,
        RANGE = 4,
        MOVEMENT_RANGE = 5,
        COGNITION = 6,
        ARMOR_PHYS = 7,
        ARMOR_ENER = 8,
        HEAL = 9,
        ATTACK = 10,
    };
    static bool IsValidParamName(PARAM_NAME value);
    // The member's name; empty outside the members.
    static std::string_view ToString(PARAM_NAME value);

    PARAM_NAME paramName = PARAM_NAME::DAMAGE;

    CanticleI2LocDynamicValue& SetParamName(PARAM_NAME value);

    // The named parameter with the value read from `canticle` (unset when there is nothing to
    // read); a value written is also the text that picks the plural form.
    virtual Brasswick::Localization::I2LocParamValue GetDynamicParam(const Canticle* canticle,
                                                                     std::optional<std::string>& valueUsedForPlural) const = 0;

    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // The parameter named by `paramName`, no value yet.
    Brasswick::Localization::I2LocParamValue NewParam() const;
    // Sets the parameter's value and the plural text to `text`.
    static void Write(Brasswick::Localization::I2LocParamValue& param, std::optional<std::string>& valueUsedForPlural,
                      std::string text);
    // Decimal text of a whole number; a float is rounded to the nearest whole, so 2.0 reads "2".
    static std::string NumberText(int value);
    static std::string NumberText(float value);
};

} // namespace Cindral::Hub
