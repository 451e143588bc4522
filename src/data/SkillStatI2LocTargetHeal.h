#pragma once

#include "data/SkillStatI2LocValue.h"

namespace Cindral::Dungeon::Attacks {

// The heal range of the first value of the skill's targeting rule at `index`, after its
// modifier; empty without that value.
class SkillStatI2LocTargetHeal : public SkillStatI2LocValue {
public:
    SkillStatI2LocTargetHeal() = default;
    explicit SkillStatI2LocTargetHeal(int index) : index(index) {}

    int index = 0;

    std::string GetTerm() const override;
    SkillStat::STATE GetState() const override;
};

} // namespace Cindral::Dungeon::Attacks
