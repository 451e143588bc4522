#pragma once

#include "timelines/StepUICognitionGauges.h"

namespace Cindral::Dungeon::Timelines {

// Previews spending the points on both cognition gauges of a side, shown or not; 0 clears the
// preview. Done in its first frame.
class StepUICognitionPointsPreview : public StepUICognitionGauges {
public:
    StepUICognitionPointsPreview(Entities::NodePlayer* side, int points);

    int GetPoints() const { return points; }

protected:
    void Start() override;

private:
    int points;
};

} // namespace Cindral::Dungeon::Timelines
