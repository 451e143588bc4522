#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Plays the reveal of a unit's life bar; done at once. Here: it notes the unit ("StepHUDINodeDestroyableHealthReveal Aldren"); the world HUD
// and the scene parts come with the battle interface work.
class StepHUDINodeDestroyableHealthReveal : public Blackbox::Steps::Step {
public:
    explicit StepHUDINodeDestroyableHealthReveal(Entities::INodeDestroyable* unit);

    Entities::INodeDestroyable* GetUnit() const { return unit; }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::INodeDestroyable* unit;
    // Taken when queued: the unit may be gone by the time the step plays.
    std::string unitName;
};

} // namespace Cindral::Dungeon::Timelines
