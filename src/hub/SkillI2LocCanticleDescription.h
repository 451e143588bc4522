#pragma once

#include "data/SkillI2LocDynamicValue.h"

namespace Cindral::Hub {

// The effect texts of every canticle a canticle-selection skill offers, one translated line
// per description item, each ending with a line break, canticle by canticle in the skill's
// order. Unset without a skill, a task behaviour or a canticle listed.
class SkillI2LocCanticleDescription : public Dungeon::Attacks::SkillI2LocDynamicValue {
public:
    // The placeholder it fills unless the asset names another.
    SkillI2LocCanticleDescription() { paramName = PARAM_NAME::CANTICLES; }

    Brasswick::Localization::I2LocParamValue GetDynamicParam(const Dungeon::Data::ISkill* skill,
                                                             std::optional<std::string>& valueUsedForPlural) const override;
};

} // namespace Cindral::Hub
