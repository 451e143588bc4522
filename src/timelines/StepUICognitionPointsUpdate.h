#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}

namespace Cindral::Dungeon::Timelines {

// Sets the battle and exploration cognition gauges to the side's points; done at once. Here: it
// notes the call.
class StepUICognitionPointsUpdate : public Blackbox::Steps::Step {
public:
    explicit StepUICognitionPointsUpdate(Entities::NodePlayer* side) : side(side) { SetInstant(); }

    Entities::NodePlayer* GetSide() const { return side; }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::NodePlayer* side;
};

} // namespace Cindral::Dungeon::Timelines
