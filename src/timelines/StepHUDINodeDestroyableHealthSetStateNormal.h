#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Puts a unit's life bar in its normal state. Here: it notes the unit.
class StepHUDINodeDestroyableHealthSetStateNormal : public StepUnitNoted {
public:
    explicit StepHUDINodeDestroyableHealthSetStateNormal(Entities::INodeDestroyable* unit);

    Entities::INodeDestroyable* GetUnit() const { return unit; }

private:
    Entities::INodeDestroyable* unit;
};

} // namespace Cindral::Dungeon::Timelines
