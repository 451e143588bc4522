#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Puts a unit's life bar in its regenerating state; done at once. Here: it notes the unit ("StepHUDINodeDestroyableHealthSetStateRegenerate Aldren"); the world HUD
// and the scene parts come with the battle interface work.
class StepHUDINodeDestroyableHealthSetStateRegenerate : public Blackbox::Steps::Step {
public:
    explicit StepHUDINodeDestroyableHealthSetStateRegenerate(Entities::INodeDestroyable* unit);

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
