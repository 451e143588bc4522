#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the line of a bleeding melee unit to the target its side hunts. Here: it notes the unit.
class StepNodeVexilRaggantHideTarget : public StepUnitNoted {
public:
    explicit StepNodeVexilRaggantHideTarget(Entities::INode* unit) : StepUnitNoted("StepNodeVexilRaggantHideTarget", unit) {}
};

} // namespace Cindral::Dungeon::Timelines
