#pragma once

#include "timelines/StepUICognitionGauges.h"

namespace Cindral::Dungeon::Timelines {

// A side's cognition gain: a gauge on screen lights the gained points one by one, a hidden one
// is set straight to the side's points. Done in its first frame.
class StepUICognitionPointsGain : public StepUICognitionGauges {
public:
    StepUICognitionPointsGain(Entities::NodePlayer* side, int gain);

    int GetGain() const { return gain; }

protected:
    void Start() override;

private:
    int gain;
};

} // namespace Cindral::Dungeon::Timelines
