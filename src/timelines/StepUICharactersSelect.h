#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::Timelines {

// Marks the unit in the character bar. Here: it notes the unit.
class StepUICharactersSelect : public StepUnitNoted {
public:
    explicit StepUICharactersSelect(Entities::INodePlayable* unit);

    Entities::INodePlayable* GetUnit() const { return unit; }

private:
    Entities::INodePlayable* unit;
};

} // namespace Cindral::Dungeon::Timelines
