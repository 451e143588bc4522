#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the touch cancel button (after a frame, see UIBtnTouch); done at once. It notes the call,
// then calls the registered UIBtnTouch (nothing without one).
class StepUIBtnTouchCancelHide : public Blackbox::Steps::Step {
public:
    StepUIBtnTouchCancelHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
