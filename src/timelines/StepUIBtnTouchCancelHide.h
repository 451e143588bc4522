#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the touch cancel button of the registered UIBtnTouch (after a frame, see UIBtnTouch;
// nothing without one); done at once.
class StepUIBtnTouchCancelHide : public Blackbox::Steps::Step {
public:
    StepUIBtnTouchCancelHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
