#pragma once

#include "data/SkillI2LocDynamicValue.h"

namespace Cindral::Dungeon::Attacks {

// The reach of one of the skill's targeting rules (0 the default rule, 1 the secondary one),
// after the skill's range modifiers: "1-4", or the one number; its upper bound picks the
// plural. No value without a target behaviour or a rule at that index.
class SkillI2LocTargetInfoRange : public SkillI2LocDynamicValue {
public:
    std::int32_t targetInfoIndex = 0;

    Brasswick::Localization::I2LocParamValue GetDynamicParam(const Data::ISkill* skill,
                                                             std::optional<std::string>& valueUsedForPlural) const override;

    // The base fields, then "targetInfoIndex".
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Attacks
