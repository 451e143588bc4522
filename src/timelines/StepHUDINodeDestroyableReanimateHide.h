#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Hides the unit's reanimation marker. Here: it notes the
// object and keeps it; done at once.
class StepHUDINodeDestroyableReanimateHide : public StepUnitNoted {
public:
    explicit StepHUDINodeDestroyableReanimateHide(Entities::INodeDestroyable* node);

    Entities::INodeDestroyable* GetNode() const { return node; }

private:
    Entities::INodeDestroyable* node;
};

} // namespace Cindral::Dungeon::Timelines
