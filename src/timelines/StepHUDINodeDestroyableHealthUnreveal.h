#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Puts the unit's life bar into its state with hidden numbers. Here: it notes the
// object and keeps it; done at once.
class StepHUDINodeDestroyableHealthUnreveal : public StepUnitNoted {
public:
    explicit StepHUDINodeDestroyableHealthUnreveal(Entities::INodeDestroyable* node);

    Entities::INodeDestroyable* GetNode() const { return node; }

private:
    Entities::INodeDestroyable* node;
};

} // namespace Cindral::Dungeon::Timelines
