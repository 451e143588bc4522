#pragma once

#include "grid/TargetResearcherCircle.h"

namespace Cindral::Dungeon::Grids {

// The data-net range of a player's unit: every side, no line of sight, as far as the unit's
// data says (its range function).
class TargetResearcherLumivell : public TargetResearcherCircle {
public:
    explicit TargetResearcherLumivell(RangeFunc rangeFunc);
};

} // namespace Cindral::Dungeon::Grids
