#pragma once

#include "data/BuffShield.h"
#include "data/SkillI2LocOwnerBuffable.h"

namespace Cindral::Dungeon::Attacks {

// The shield a skill gives its owner, with the strength that the owner's enabled prism-shield
// enhancement adds (its first enabled skill tagged ENHANCE_PRISM_SHIELD), as an integer.
class SkillI2LocOwnerBuffableShield : public SkillI2LocOwnerBuffable<Data::BuffShield> {
public:
    void SetData(const Data::BuffShield& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override;
};

} // namespace Cindral::Dungeon::Attacks
