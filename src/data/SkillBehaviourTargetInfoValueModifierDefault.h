#pragma once

#include "data/SkillBehaviourTargetInfoValueModifier.h"

namespace Cindral::Dungeon::Data {

// The raw range in order, nothing added; what a value without a modifier uses.
class SkillBehaviourTargetInfoValueModifierDefault : public SkillBehaviourTargetInfoValueModifier {
public:
    Brasswick::Utils::ValueRangeInt GetValue(ISkill* skill, const Brasswick::Utils::ValueRangeInt& value) const override;
};

} // namespace Cindral::Dungeon::Data
