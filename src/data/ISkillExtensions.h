#pragma once

#include "grid/DamageConstant.h"

#include <cstddef>

namespace Cindral::Dungeon::Data {

class ISkill;
class SkillBehaviourTargetInfoValue;

// Small questions asked of any run-time skill: its targeting values, its damage type and
// whether the melee-aggro rule holds it.
class ISkillExtensions {
public:
    // The first value of the skill's targeting rule at `index`; null without a target behaviour,
    // without that rule or when the rule has no value.
    static const SkillBehaviourTargetInfoValue* GetTargetValue(const ISkill& skill, std::size_t index);
    static const SkillBehaviourTargetInfoValue* GetFirstTargetValue(const ISkill& skill) { return GetTargetValue(skill, 0); }
    static const SkillBehaviourTargetInfoValue* GetSecondTargetValue(const ISkill& skill) { return GetTargetValue(skill, 1); }
    // The first value's type for a melee or ranged attack; NONE otherwise (a support skill even
    // with a typed value) or without a value.
    static Grids::DamageConstant::DAMAGE_TYPE GetDamageType(const ISkill& skill);
    // A ranged attack not exempt from the melee-aggro rule.
    static bool UseAggroMeleeRule(const ISkill& skill);
};

} // namespace Cindral::Dungeon::Data
