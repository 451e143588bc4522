#pragma once

#include "timelines/StepHUDWorldMark.h"

namespace Cindral::Dungeon::Timelines {

// Shrinks away the world HUD's validate and cancel pair of a previewed move; done at once.
class StepHUDMoveValidateHide : public StepHUDWorldMark {
public:
    StepHUDMoveValidateHide();

protected:
    bool Play(Entities::NodeHUD& world) override;
};

} // namespace Cindral::Dungeon::Timelines
