#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Shows a unit's life bar for a time in seconds (-1: until hidden), only when the unit counts
// as scanned; done at once. Here: it notes the unit and the time
// ("StepHUDINodeDestroyableHealthShow Warrior -1"); the world HUD comes with the battle
// interface work.
class StepHUDINodeDestroyableHealthShow : public Blackbox::Steps::Step {
public:
    StepHUDINodeDestroyableHealthShow(Entities::INodeDestroyable* unit, float time);

    Entities::INodeDestroyable* GetUnit() const { return unit; }
    float GetTime() const { return time; }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::INodeDestroyable* unit;
    // Taken when queued: the unit may be gone by the time the step plays.
    std::string unitName;
    float time;
};

} // namespace Cindral::Dungeon::Timelines
