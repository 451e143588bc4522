#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Switches off the unit's renderer colliders on the obstacle layers. Here: it notes the unit.
class StepINodeObstacleDisable : public StepUnitNoted {
public:
    explicit StepINodeObstacleDisable(Entities::INodeDestroyable* unit);

    Entities::INodeDestroyable* GetUnit() const { return unit; }

private:
    Entities::INodeDestroyable* unit;
};

} // namespace Cindral::Dungeon::Timelines
