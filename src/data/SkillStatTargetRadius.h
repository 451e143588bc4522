#pragma once

#include "data/SkillStatTargetRange.h"

namespace Cindral::Dungeon::Attacks {

// The radius row: the range row of the targeting rule at `index` (an area's) under another
// name.
class SkillStatTargetRadius : public SkillStatTargetRange {
public:
    void Setup(Data::ISkill* skill) override;
};

} // namespace Cindral::Dungeon::Attacks
