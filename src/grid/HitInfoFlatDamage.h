#pragma once

#include "grid/HitInfo.h"

namespace Cindral::Dungeon::Grids {

// Damage that cannot miss (traps, burning, acid, explosions): no dodge, critical, shield, buff
// or modifier; each entry's roll goes to the pools as it is (no floor at 0), health behind an
// armour always reduced by it.
class HitInfoFlatDamage : public HitInfo {
public:
    explicit HitInfoFlatDamage(std::shared_ptr<TargetDestroyableInfo> info);

protected:
    void CalculateValues() override;
};

} // namespace Cindral::Dungeon::Grids
