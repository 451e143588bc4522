#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}

namespace Cindral::Dungeon::Timelines {

// Plays a side's cognition gain on every cognition gauge shown; done at once. Here: it notes
// "StepUICognitionPointsGain <side> <gain>".
class StepUICognitionPointsGain : public Blackbox::Steps::Step {
public:
    StepUICognitionPointsGain(Entities::NodePlayer* side, int gain);

    Entities::NodePlayer* GetSide() const { return side; }
    int GetGain() const { return gain; }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::NodePlayer* side;
    // Named when queued: the side's object may be gone when the step plays.
    std::string sideName;
    int gain;
};

} // namespace Cindral::Dungeon::Timelines
