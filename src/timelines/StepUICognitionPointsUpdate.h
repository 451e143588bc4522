#pragma once

#include "timelines/StepUICognitionGauges.h"

namespace Cindral::Dungeon::Timelines {

// Sets the battle and exploration cognition gauges to the side's points; done in its first
// frame. After a lost battle the side's object may be gone by the time the step plays: the
// points it held when queued are shown.
class StepUICognitionPointsUpdate : public StepUICognitionGauges {
public:
    explicit StepUICognitionPointsUpdate(Entities::NodePlayer* side);

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
