#pragma once

#include "grid/TargetResearcherCircle.h"

namespace Cindral::Dungeon::Grids {

// The swarm traps the enemy may use: any side, in sight, up to `rangeMax` and roughly level
// with the search origin.
class TargetResearcherMitesTrap : public TargetResearcherCircle {
public:
    explicit TargetResearcherMitesTrap(float rangeMax);

    float rangeMax = 0.0f;
};

} // namespace Cindral::Dungeon::Grids
