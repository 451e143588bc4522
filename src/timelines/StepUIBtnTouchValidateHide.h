#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the touch validate button (after a frame, see UIBtnTouch); done at once. It notes the call,
// then calls the registered UIBtnTouch (nothing without one).
class StepUIBtnTouchValidateHide : public StepNoted {
public:
    StepUIBtnTouchValidateHide() : StepNoted("StepUIBtnTouchValidateHide") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
