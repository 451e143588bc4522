#pragma once

#include "framework/Utils/ValueRange.h"
#include "grid/DamageConstant.h"

namespace Cindral::Dungeon::Grids {

// One damage or heal entry of a hit: a range of points and where they go. Skill targeting
// rules implement it for the values they declare, which compute the range on every call.
class IHitInfoDamage {
public:
    virtual ~IHitInfoDamage() = default;
    virtual Brasswick::Utils::ValueRangeInt GetDamage() const = 0;
    virtual DamageConstant::DAMAGE_TYPE GetDamageType() const = 0;
};

} // namespace Cindral::Dungeon::Grids
