#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the touch validate button (after a frame, see UIBtnTouch); done at once. Calls the
// registered UIBtnTouch (nothing without one).
class StepUIBtnTouchValidateHide : public Blackbox::Steps::Step {
public:
    StepUIBtnTouchValidateHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
