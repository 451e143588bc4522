#pragma once

#include "grid/HitInfo.h"

namespace Cindral::Dungeon::Grids {

// A heal: each entry's roll goes to the pools its type names (health behind an armour and
// random health heal nothing), then each pool is clamped to what it lacks.
class HitInfoHeal : public HitInfo {
public:
    explicit HitInfoHeal(std::shared_ptr<TargetDestroyableInfo> info);

    // Adds to the raw heal of a pool and clamps again; a pool already dropped counts from 0
    // and comes back.
    void AddValue(Entities::EntityLife::TYPE type, int value);
    // Clamps each present pool to [0, maximum less current] (an empty range for a pool above
    // its maximum) and drops the pools left at 0.
    void ClampAndRemove();

protected:
    void CalculateValues() override;
};

} // namespace Cindral::Dungeon::Grids
