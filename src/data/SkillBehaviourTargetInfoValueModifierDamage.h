#pragma once

#include "data/SkillBehaviourTargetInfoValueModifier.h"

namespace Cindral::Dungeon::Data {

// A damage value as the owner deals it: the owner's minimum, maximum and dealt-damage modifiers
// (those the skill's constraints admit), its flat damage, its damage buffs of the value's type,
// the flesh-protocol bonus while the skill's weapon spirit is angry, and the skill's forced
// minimum. Each addition reads the range through its ordering getters after the previous bound
// was set, so a maximum lowered below the minimum moves the minimum that is read next. No clamp.
class SkillBehaviourTargetInfoValueModifierDamage : public SkillBehaviourTargetInfoValueModifier {
public:
    Brasswick::Utils::ValueRangeInt GetValue(ISkill* skill, const Brasswick::Utils::ValueRangeInt& value) const override;
};

} // namespace Cindral::Dungeon::Data
