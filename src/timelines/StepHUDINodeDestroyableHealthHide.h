#pragma once

#include "timelines/StepUnitNoted.h"
#include "timelines/UnitLifeBar.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Hides a unit's life bar. Done at once; the step keeps its note of the unit.
class StepHUDINodeDestroyableHealthHide : public StepUnitNoted {
public:
    explicit StepHUDINodeDestroyableHealthHide(Entities::INodeDestroyable* unit);

    Entities::INodeDestroyable* GetUnit() const { return unit; }

protected:
    void Start() override;

private:
    Entities::INodeDestroyable* unit;
    UnitLifeBar bar;
};

} // namespace Cindral::Dungeon::Timelines
