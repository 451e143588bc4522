#pragma once

#include "data/SkillI2LocDynamicValue.h"

namespace Cindral::Dungeon::Attacks {

// The damage or heal range of one of the skill's targeting rules, after its modifier, as
// integers; with several values the last one is shown, and its upper bound picks the plural.
// No value without a target behaviour, a rule at that index or a value in it.
class SkillI2LocTargetInfoValue : public SkillI2LocDynamicValue {
public:
    std::int32_t targetInfoIndex = 0;

    Brasswick::Localization::I2LocParamValue GetDynamicParam(const Data::ISkill* skill,
                                                             std::optional<std::string>& valueUsedForPlural) const override;

    // The base fields, then "targetInfoIndex".
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Attacks
