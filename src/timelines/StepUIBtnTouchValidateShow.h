#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Shows the touch validate button; done at once. It notes the call, then calls the registered
// UIBtnTouch (nothing without one).
class StepUIBtnTouchValidateShow : public StepNoted {
public:
    StepUIBtnTouchValidateShow() : StepNoted("StepUIBtnTouchValidateShow") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
