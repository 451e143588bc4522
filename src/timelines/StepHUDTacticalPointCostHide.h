#pragma once

#include "timelines/StepHUDWorldMark.h"

namespace Cindral::Dungeon::Timelines {

// Hides cost mark number `index` (0 or 1) of the world HUD; done at once.
class StepHUDTacticalPointCostHide : public StepHUDWorldMark {
public:
    explicit StepHUDTacticalPointCostHide(int index = 0);

    StepHUDTacticalPointCostHide& SetIndex(int value)
    {
        index = value;
        return *this;
    }

protected:
    bool Play(Entities::NodeHUD& world) override;
};

} // namespace Cindral::Dungeon::Timelines
