#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}

namespace Cindral::Dungeon::Timelines {

// Plays a side's cognition spend on every cognition gauge shown; done at once. Here: it notes
// "StepUICognitionPointsSpend <side> <amount>".
class StepUICognitionPointsSpend : public Blackbox::Steps::Step {
public:
    StepUICognitionPointsSpend(Entities::NodePlayer* side, int amount);

    Entities::NodePlayer* GetSide() const { return side; }
    int GetAmount() const { return amount; }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::NodePlayer* side;
    // Named when queued: the side's object may be gone when the step plays.
    std::string sideName;
    int amount;
};

} // namespace Cindral::Dungeon::Timelines
