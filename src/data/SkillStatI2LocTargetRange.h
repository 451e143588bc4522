#pragma once

#include "data/SkillStatI2LocValue.h"

namespace Cindral::Dungeon::Attacks {

// The reach of the skill's targeting rule at `index` after the skill's range modifiers (the
// upper bound), through "UI/SkillInfoRange"; empty without that rule.
class SkillStatI2LocTargetRange : public SkillStatI2LocValue {
public:
    SkillStatI2LocTargetRange() = default;
    explicit SkillStatI2LocTargetRange(int index) : index(index) {}

    int index = 0;

    std::string GetTerm() const override;
    SkillStat::STATE GetState() const override;
};

} // namespace Cindral::Dungeon::Attacks
