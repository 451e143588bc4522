#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INodeTacticalPointCollectable;
}

namespace Cindral::Dungeon::Timelines {

// Shows a cognition source's point bar with the points it held when the step was queued (later
// collections queue their own bar); done at once. Here: it notes
// "StepHUDTacticalPointBarShow <source> <points>".
class StepHUDTacticalPointBarShow : public Blackbox::Steps::Step {
public:
    explicit StepHUDTacticalPointBarShow(Entities::INodeTacticalPointCollectable* collectable);

    int GetTacticalPoint() const { return tacticalPoint; }
    const std::string& GetNodeName() const { return nodeName; }

protected:
    void Start() override;
    void End() override {}

private:
    std::string nodeName;
    int tacticalPoint;
};

} // namespace Cindral::Dungeon::Timelines
