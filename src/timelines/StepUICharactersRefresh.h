#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::Timelines {

// Refreshes the unit's portrait in the character bar. Here: it notes the unit.
class StepUICharactersRefresh : public StepUnitNoted {
public:
    explicit StepUICharactersRefresh(Entities::INodePlayable* unit);

    Entities::INodePlayable* GetUnit() const { return unit; }

private:
    Entities::INodePlayable* unit;
};

} // namespace Cindral::Dungeon::Timelines
