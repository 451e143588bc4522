#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Timelines {

// Shows the line of a bleeding melee unit to the target its side hunts. Here: it notes the unit.
class StepNodeVexilRaggantShowTarget : public StepUnitNoted {
public:
    explicit StepNodeVexilRaggantShowTarget(Entities::INode* unit) : StepUnitNoted("StepNodeVexilRaggantShowTarget", unit) {}
};

} // namespace Cindral::Dungeon::Timelines
