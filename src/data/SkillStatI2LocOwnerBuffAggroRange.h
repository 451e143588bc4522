#pragma once

#include "data/SkillStatI2LocValue.h"

namespace Cindral::Dungeon::Attacks {

// The reach of the taunt the skill gives its owner (the upper bound of its area's range),
// through "UI/SkillInfoRange"; empty without that buff. Its state is always neutral.
class SkillStatI2LocOwnerBuffAggroRange : public SkillStatI2LocValue {
public:

    std::string GetTerm() const override;
    SkillStat::STATE GetState() const override;
};

} // namespace Cindral::Dungeon::Attacks
