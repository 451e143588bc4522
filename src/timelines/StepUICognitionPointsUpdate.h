#pragma once

#include "timelines/StepUICognitionGauges.h"

namespace Cindral::Dungeon::Timelines {

// Sets the battle and exploration cognition gauges to the points the side held when the step
// was queued (after a lost battle its object may be gone by the time the step plays); done in
// its first frame.
class StepUICognitionPointsUpdate : public StepUICognitionGauges {
public:
    explicit StepUICognitionPointsUpdate(Entities::NodePlayer* side);

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
