#pragma once

#include "timelines/StepHUDMark.h"

namespace Cindral::Dungeon::Timelines {

// Hides the world HUD's cover icons; done at once.
class StepHUDCoverHide : public StepHUDMark {
protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
