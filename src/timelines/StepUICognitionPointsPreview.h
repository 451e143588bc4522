#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}

namespace Cindral::Dungeon::Timelines {

// Previews spending the points on the battle and the exploration cognition gauges of a side; 0
// clears the preview. Done at once. Here: it notes the side's object and the points
// ("StepUICognitionPointsPreview Player_Cindral side 2").
class StepUICognitionPointsPreview : public Blackbox::Steps::Step {
public:
    StepUICognitionPointsPreview(Entities::NodePlayer* side, int points);

    int GetPoints() const { return points; }

protected:
    void Start() override;
    void End() override {}

private:
    // Taken when queued: the side may be gone by the time the step plays.
    std::string sideName;
    int points;
};

} // namespace Cindral::Dungeon::Timelines
