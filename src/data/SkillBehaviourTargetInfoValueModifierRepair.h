#pragma once

#include "data/SkillBehaviourTargetInfoValueModifier.h"

namespace Cindral::Dungeon::Data {

// A heal raised by enhanced repair: both bounds gain the `healIncrease` of the BuffEnhancedRepair
// buffs that any of the owner's skills (enabled or not) gives its owner at initialisation, never
// the buffs the owner holds. No clamp.
class SkillBehaviourTargetInfoValueModifierRepair : public SkillBehaviourTargetInfoValueModifier {
public:
    Brasswick::Utils::ValueRangeInt GetValue(ISkill* skill, const Brasswick::Utils::ValueRangeInt& value) const override;
};

} // namespace Cindral::Dungeon::Data
