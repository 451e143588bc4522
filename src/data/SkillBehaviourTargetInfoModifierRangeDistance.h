#pragma once

#include "data/SkillBehaviourTargetInfoModifierRange.h"

namespace Cindral::Dungeon::Data {

// A reach the owner's range modifiers stretch: the maximum passes through the owner's
// AttributeRange modifiers that the skill's constraints admit, then both bounds are raised to 0
// at least. The bounds are not reordered, so a maximum pushed below the minimum stays stored
// that way and the range's getters read it the other way round.
class SkillBehaviourTargetInfoModifierRangeDistance : public SkillBehaviourTargetInfoModifierRange {
public:
    Brasswick::Utils::ValueRangeFloat GetRange(ISkill* skill, const Brasswick::Utils::ValueRangeFloat& range) const override;
};

} // namespace Cindral::Dungeon::Data
