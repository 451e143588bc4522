#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::Timelines {

// Takes the mark off the unit in the character bar. Here: it notes the unit.
class StepUICharactersUnSelect : public StepUnitNoted {
public:
    explicit StepUICharactersUnSelect(Entities::INodePlayable* unit);

    Entities::INodePlayable* GetUnit() const { return unit; }

private:
    Entities::INodePlayable* unit;
};

} // namespace Cindral::Dungeon::Timelines
