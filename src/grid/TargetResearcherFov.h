#pragma once

#include "grid/TargetResearcherCircle.h"

namespace Cindral::Dungeon::Grids {

// Hostile units in sight at any distance, seen past allied units. Nothing builds it yet; it is
// kept for the rules that will.
class TargetResearcherFov : public TargetResearcherCircle {
public:
    TargetResearcherFov();
};

} // namespace Cindral::Dungeon::Grids
