#pragma once

#include "timelines/StepHUDSlotNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides cost label number `index` (0 or 1); done at once.
class StepHUDTacticalPointCostHide : public StepHUDSlotNoted<StepHUDTacticalPointCostHide> {
public:
    explicit StepHUDTacticalPointCostHide(int index = 0) : StepHUDSlotNoted("StepHUDTacticalPointCostHide", index) {}
};

} // namespace Cindral::Dungeon::Timelines
