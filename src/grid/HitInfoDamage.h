#pragma once

#include "grid/IHitInfoDamage.h"

namespace Cindral::Dungeon::Grids {

// A plain damage entry: a hit keeps its own copies of the entries it resolves.
class HitInfoDamage : public IHitInfoDamage {
public:
    HitInfoDamage(int min, int max, DamageConstant::DAMAGE_TYPE type) : value(min, max), type(type) {}
    HitInfoDamage(const Brasswick::Utils::ValueRangeInt& value, DamageConstant::DAMAGE_TYPE type)
        : value(value), type(type)
    {
    }

    Brasswick::Utils::ValueRangeInt GetDamage() const override { return value; }
    DamageConstant::DAMAGE_TYPE GetDamageType() const override { return type; }

    Brasswick::Utils::ValueRangeInt value;
    DamageConstant::DAMAGE_TYPE type = DamageConstant::DAMAGE_TYPE::NONE;
};

} // namespace Cindral::Dungeon::Grids
