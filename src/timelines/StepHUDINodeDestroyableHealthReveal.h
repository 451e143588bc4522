#pragma once

#include "timelines/StepHUDMark.h"
#include "timelines/UnitLifeBar.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Plays the reveal of a unit's life bar: its numbers become visible. Done at once (without the bar: an error, done the next frame).
class StepHUDINodeDestroyableHealthReveal : public StepHUDMark {
public:
    explicit StepHUDINodeDestroyableHealthReveal(Entities::INodeDestroyable* unit);

    Entities::INodeDestroyable* GetUnit() const { return unit; }

protected:
    void Start() override;

private:
    Entities::INodeDestroyable* unit;
    UnitLifeBar bar;
};

} // namespace Cindral::Dungeon::Timelines
