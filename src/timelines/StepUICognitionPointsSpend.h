#pragma once

#include "timelines/StepUICognitionGauges.h"

namespace Cindral::Dungeon::Timelines {

// A side's cognition spend: a gauge on screen puts the spent points out one by one, a hidden one
// is set straight to the side's points. Done in its first frame.
class StepUICognitionPointsSpend : public StepUICognitionGauges {
public:
    StepUICognitionPointsSpend(Entities::NodePlayer* side, int amount);

    int GetAmount() const { return amount; }

protected:
    void Start() override;

private:
    int amount;
};

} // namespace Cindral::Dungeon::Timelines
