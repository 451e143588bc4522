#pragma once

#include "framework/Localization/I2LocParamValue.h"
#include "platform/serialization/Serializable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Attacks {

// One parameter of a skill's text that is read from the skill at display time. The
// parameter's name is the name of its `paramName` member; a term marks its place with "{[",
// that name and "]}".
class SkillI2LocDynamicValue : public Brasswick::Engine::Serializable {
public:
    enum class PARAM_NAME : std::int32_t {
        HEAL = 0,
        DURABILITY = 1,
        OVERLOAD = 2,
        DAMAGE = 3,
        MARK_DAMAGE = 4,
        AMMO = 5,
        PUSHBACK = 6,
        TURN = 7,
        RANGE = 8,
        DMG = 9,
        ARMOR_PHYS = 10,
        ARMOR_ENER = 11,
        COGNITION = 12,
        DEFENSIVE_MATRIX_DODGE = 13,
        COOLDOWN = 14,
        AUGMENT = 15,
        MOVE = 16,
        XP = 17,
        CRITICAL = 18,
        CANTICLES = 19,
    };
    static bool IsValidParamName(PARAM_NAME value);
    // The member's name; empty outside the members.
    static std::string_view ToString(PARAM_NAME value);

    PARAM_NAME paramName = PARAM_NAME::HEAL;

    SkillI2LocDynamicValue& SetParamName(PARAM_NAME value);

    // The named parameter with the value read from `skill` (unset when there is nothing to
    // read); a value written is also the text that picks the plural form.
    virtual Brasswick::Localization::I2LocParamValue GetDynamicParam(const Data::ISkill* skill,
                                                                     std::optional<std::string>& valueUsedForPlural) const = 0;

    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // The parameter named by `paramName`, no value yet.
    Brasswick::Localization::I2LocParamValue NewParam() const;
    // Sets the parameter's value and the plural text to `text`.
    static void Write(Brasswick::Localization::I2LocParamValue& param, std::optional<std::string>& valueUsedForPlural,
                      std::string text);
};

} // namespace Cindral::Dungeon::Attacks
