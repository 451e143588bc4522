#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Hides a unit's life bar. Here: it notes the unit; the world HUD comes with the battle
// interface work.
class StepHUDINodeDestroyableHealthHide : public StepUnitNoted {
public:
    explicit StepHUDINodeDestroyableHealthHide(Entities::INodeDestroyable* unit);

    Entities::INodeDestroyable* GetUnit() const { return unit; }

private:
    Entities::INodeDestroyable* unit;
};

} // namespace Cindral::Dungeon::Timelines
