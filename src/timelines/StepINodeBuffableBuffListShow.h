#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Timelines {

// Shows the buff list of the unit's HUD. Here: done at once, noted
// "StepINodeBuffableBuffListShow <unit>".
class StepINodeBuffableBuffListShow : public StepUnitNoted {
public:
    explicit StepINodeBuffableBuffListShow(Entities::INodeBuffable* node);
};

} // namespace Cindral::Dungeon::Timelines
