#pragma once

#include "timelines/StepHUDMark.h"
#include "timelines/UnitLifeBar.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Shows a unit's life bar for a time in seconds, only when the unit counts as scanned (an
// unscanned unit: nothing, done in its first frame). A time above 0 holds the lane until more
// than that time has been counted, then hides the bar and is done; 0 leaves the bar shown and
// is done on the first frame that takes time; a negative time leaves it shown and is done at
// once. Made instant, a time above 0 hides the bar that long later, even if it was shown again.
class StepHUDINodeDestroyableHealthShow : public StepHUDMark {
public:
    StepHUDINodeDestroyableHealthShow(Entities::INodeDestroyable* unit, float time);

    Entities::INodeDestroyable* GetUnit() const { return unit; }
    float GetTime() const { return time; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;

private:
    Entities::INodeDestroyable* unit;
    UnitLifeBar bar;
    bool scanned = false;
    float time;
};

} // namespace Cindral::Dungeon::Timelines
