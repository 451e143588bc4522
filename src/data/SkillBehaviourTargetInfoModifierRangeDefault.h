#pragma once

#include "data/SkillBehaviourTargetInfoModifierRange.h"

namespace Cindral::Dungeon::Data {

// The stored range with both bounds raised to 0 at least; what a rule without a range modifier
// uses.
class SkillBehaviourTargetInfoModifierRangeDefault : public SkillBehaviourTargetInfoModifierRange {
public:
    Brasswick::Utils::ValueRangeFloat GetRange(ISkill* skill, const Brasswick::Utils::ValueRangeFloat& range) const override;
};

} // namespace Cindral::Dungeon::Data
