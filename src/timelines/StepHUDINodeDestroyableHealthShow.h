#pragma once

#include "blackbox/Step.h"
#include "timelines/UnitLifeBar.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Shows a unit's life bar for a time in seconds, only when the unit counts as scanned: a time
// above 0 hides it again after that time and the step is done then; a negative time leaves it
// shown and the step is done at once; made instant, a time above 0 hides it that long after.
class StepHUDINodeDestroyableHealthShow : public Blackbox::Steps::Step {
public:
    StepHUDINodeDestroyableHealthShow(Entities::INodeDestroyable* unit, float time);

    Entities::INodeDestroyable* GetUnit() const { return unit; }
    float GetTime() const { return time; }

protected:
    void Start() override;
    void End() override;

private:
    Entities::INodeDestroyable* unit;
    UnitLifeBar bar;
    bool shown = false;
    float time;
};

} // namespace Cindral::Dungeon::Timelines
