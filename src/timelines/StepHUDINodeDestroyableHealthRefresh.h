#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Refreshes the unit's life bar from its current values. Here: it notes the
// object and keeps it; done at once.
class StepHUDINodeDestroyableHealthRefresh : public StepUnitNoted {
public:
    explicit StepHUDINodeDestroyableHealthRefresh(Entities::INodeDestroyable* node);

    Entities::INodeDestroyable* GetNode() const { return node; }

private:
    Entities::INodeDestroyable* node;
};

} // namespace Cindral::Dungeon::Timelines
