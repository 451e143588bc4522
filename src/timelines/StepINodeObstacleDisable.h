#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Switches off the unit's renderer colliders on the obstacle layers; done at once. Here: it notes the unit ("StepINodeObstacleDisable Aldren"); the world HUD
// and the scene parts come with the battle interface work.
class StepINodeObstacleDisable : public Blackbox::Steps::Step {
public:
    explicit StepINodeObstacleDisable(Entities::INodeDestroyable* unit);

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
