#pragma once

#include "timelines/StepHUDSlotNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides world cursor number `index` (0 or 1); done at once.
class StepHUDCursorHide : public StepHUDSlotNoted<StepHUDCursorHide> {
public:
    explicit StepHUDCursorHide(int index = 0) : StepHUDSlotNoted("StepHUDCursorHide", index) {}
};

} // namespace Cindral::Dungeon::Timelines
