#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Hides the field-of-view distance display of a unit. Here: it notes the unit ("StepHUDINodeDestroyableFOVDistanceHide Warrior").
class StepHUDINodeDestroyableFOVDistanceHide : public StepUnitNoted {
public:
    explicit StepHUDINodeDestroyableFOVDistanceHide(Entities::INodeDestroyable* node);

    Entities::INodeDestroyable* GetNode() const { return node; }

private:
    Entities::INodeDestroyable* node;
};

} // namespace Cindral::Dungeon::Timelines
