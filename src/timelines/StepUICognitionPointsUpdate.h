#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}

namespace Cindral::Dungeon::Timelines {

// Sets the battle and exploration cognition gauges to the side's points; done at once. It also
// notes "StepUICognitionPointsUpdate <side>" on the recorded timeline.
// The side is read when the step is queued: after a lost battle its object may be gone by the
// time the step plays.
class StepUICognitionPointsUpdate : public Blackbox::Steps::Step {
public:
    explicit StepUICognitionPointsUpdate(Entities::NodePlayer* side);

    const std::string& GetSideName() const { return sideName; }
    // The side's tactical points when the step was queued; 0 without a side.
    int GetTacticalPoint() const { return tacticalPoint; }

protected:
    void Start() override;
    void End() override {}

private:
    std::string sideName;
    int tacticalPoint = 0;
};

} // namespace Cindral::Dungeon::Timelines
