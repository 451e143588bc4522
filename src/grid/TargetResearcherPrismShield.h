#pragma once

#include "grid/TargetResearcherCircle.h"

namespace Cindral::Dungeon::Grids {

// The allies a shield covers: own side, no line of sight, within the shield's range (its range
// function).
class TargetResearcherPrismShield : public TargetResearcherCircle {
public:
    explicit TargetResearcherPrismShield(RangeFunc rangeFunc);
};

} // namespace Cindral::Dungeon::Grids
