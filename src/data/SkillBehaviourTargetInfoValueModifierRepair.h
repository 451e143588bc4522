#pragma once

#include "data/SkillBehaviourTargetInfoValue.h"

namespace Cindral::Dungeon::Data {

class ISkill;

// The heal value of a repair skill: both bounds raised by the `healIncrease` of the
// BuffEnhancedRepair buffs the owner's skills give it at initialisation. Here: that raise; the
// owner's other heal modifiers come with the skill work.
class SkillBehaviourTargetInfoValueModifierRepair : public SkillBehaviourTargetInfoValue {
public:
    using SkillBehaviourTargetInfoValue::SkillBehaviourTargetInfoValue;

    // The repair range as the given skill reads it.
    Brasswick::Utils::ValueRangeInt GetValue(const ISkill& skill) const;
};

} // namespace Cindral::Dungeon::Data
