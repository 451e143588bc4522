#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Plays the reveal of a unit's life bar. Here: it notes the unit.
class StepHUDINodeDestroyableHealthReveal : public StepUnitNoted {
public:
    explicit StepHUDINodeDestroyableHealthReveal(Entities::INodeDestroyable* unit);

    Entities::INodeDestroyable* GetUnit() const { return unit; }

private:
    Entities::INodeDestroyable* unit;
};

} // namespace Cindral::Dungeon::Timelines
