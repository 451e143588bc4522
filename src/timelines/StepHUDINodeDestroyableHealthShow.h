#pragma once

#include "blackbox/Step.h"
#include "timelines/UnitLifeBar.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Shows a unit's life bar for a time in seconds, only when the unit counts as scanned: a time
// above 0 hides it again after that time and the step is done then; a negative time leaves it
// shown and the step is done at once; made instant, a time above 0 hides it that long after.
// It also notes the unit and the time ("StepHUDINodeDestroyableHealthShow Warrior -1").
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
    // Taken when queued: the unit may be gone by the time the step plays.
    std::string unitName;
    float time;
};

} // namespace Cindral::Dungeon::Timelines
