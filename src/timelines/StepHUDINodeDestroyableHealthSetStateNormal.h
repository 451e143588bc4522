#pragma once

#include "timelines/StepHUDMark.h"
#include "timelines/UnitLifeBar.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Puts a unit's life bar in its normal state. Done at once (without the bar: an error, done the next frame).
class StepHUDINodeDestroyableHealthSetStateNormal : public StepHUDMark {
public:
    explicit StepHUDINodeDestroyableHealthSetStateNormal(Entities::INodeDestroyable* unit);

    Entities::INodeDestroyable* GetUnit() const { return unit; }

protected:
    void Start() override;

private:
    Entities::INodeDestroyable* unit;
    UnitLifeBar bar;
};

} // namespace Cindral::Dungeon::Timelines
