#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Timelines {

// Hides the floating text over a unit at once. Here: it notes the unit
// ("StepHUDINodeTextInfoForceHide Warrior"); the world HUD comes with the battle interface work.
class StepHUDINodeTextInfoForceHide : public Blackbox::Steps::Step {
public:
    explicit StepHUDINodeTextInfoForceHide(Entities::INode* node);

    const std::string& GetNodeName() const { return nodeName; }

protected:
    void Start() override;
    void End() override {}

private:
    // Taken when queued: the unit may be gone by the time the step plays.
    std::string nodeName;
};

} // namespace Cindral::Dungeon::Timelines
