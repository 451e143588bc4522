#pragma once

#include "data/SkillStatI2LocValue.h"

namespace Cindral::Dungeon::Attacks {

// The damage range of the first value of the skill's targeting rule at `index`, after its
// modifier; empty without that value.
class SkillStatI2LocTargetDamage : public SkillStatI2LocValue {
public:
    SkillStatI2LocTargetDamage() = default;
    explicit SkillStatI2LocTargetDamage(int index) : index(index) {}

    int index = 0;

    std::string GetTerm() const override;
    SkillStat::STATE GetState() const override;
    // The first value's damage kind; NONE without it.
    Grids::DamageConstant::DAMAGE_TYPE GetDamageType() const;
};

} // namespace Cindral::Dungeon::Attacks
