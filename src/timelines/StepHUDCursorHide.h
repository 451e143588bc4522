#pragma once

#include "timelines/StepHUDSlotNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides world cursor number `index` (0 or 1) of the world HUD; done at once.
class StepHUDCursorHide : public StepHUDSlotNoted<StepHUDCursorHide> {
public:
    explicit StepHUDCursorHide(int index = 0) : StepHUDSlotNoted("StepHUDCursorHide", index) {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
