#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Timelines {

// Refreshes the buff icons over a unit. Here: it notes the unit.
class StepINodeBuffableRefresh : public StepUnitNoted {
public:
    explicit StepINodeBuffableRefresh(Entities::INodeBuffable* unit);

    Entities::INodeBuffable* GetUnit() const { return unit; }

private:
    Entities::INodeBuffable* unit;
};

} // namespace Cindral::Dungeon::Timelines
