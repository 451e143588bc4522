#pragma once

#include "framework/Utils/ValueRange.h"
#include "grid/IHitInfoDamage.h"

namespace Cindral::Dungeon::Data {

// One damage or heal value a skill's targeting rule declares: a range of points and where they
// go. Here: the plain range and type; the modifier kinds (damage, repair) come with the skill
// work.
class SkillBehaviourTargetInfoValue : public Grids::IHitInfoDamage {
public:
    SkillBehaviourTargetInfoValue() = default;
    SkillBehaviourTargetInfoValue(Brasswick::Utils::ValueRangeInt value, Grids::DamageConstant::DAMAGE_TYPE type)
        : value(value), type(type)
    {
    }

    Brasswick::Utils::ValueRangeInt value;
    Grids::DamageConstant::DAMAGE_TYPE type = Grids::DamageConstant::DAMAGE_TYPE::NONE;

    const Brasswick::Utils::ValueRangeInt& GetDamage() const override { return value; }
    Grids::DamageConstant::DAMAGE_TYPE GetDamageType() const override { return type; }
};

} // namespace Cindral::Dungeon::Data
