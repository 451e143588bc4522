#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Hides a unit's life bar; done at once. Here: it notes the unit
// ("StepHUDINodeDestroyableHealthHide Aldren"); the world HUD comes with the battle interface work.
class StepHUDINodeDestroyableHealthHide : public Blackbox::Steps::Step {
public:
    explicit StepHUDINodeDestroyableHealthHide(Entities::INodeDestroyable* unit);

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
