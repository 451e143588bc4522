#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Puts a unit's life bar in its regenerating state. Here: it notes the unit.
class StepHUDINodeDestroyableHealthSetStateRegenerate : public StepUnitNoted {
public:
    explicit StepHUDINodeDestroyableHealthSetStateRegenerate(Entities::INodeDestroyable* unit);

    Entities::INodeDestroyable* GetUnit() const { return unit; }

private:
    Entities::INodeDestroyable* unit;
};

} // namespace Cindral::Dungeon::Timelines
