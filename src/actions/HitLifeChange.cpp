/*
 * Applies a hit to a unit's life, one pool after another in the fixed Order.
 */
#include "actions/HitLifeChange.h"

#include "entities/EntityLife.h"
#include "grid/HitInfoValues.h"
#include "grid/IHitInfo.h"

namespace Cindral::Dungeon::Actions {

void ApplyHitToLife(Entities::EntityLife& life, const Grids::IHitInfo& hitInfo, int sign)
{
    const Grids::HitInfoValues& values = hitInfo.GetClampedValues();
    for (const auto type : Grids::HitInfoValues::Order) {
        // A clamped value of 3 with sign -1 adds -3.
        if (values.Contains(type)) life.Add(type, sign * values.Get(type));
    }
}

} // namespace Cindral::Dungeon::Actions
