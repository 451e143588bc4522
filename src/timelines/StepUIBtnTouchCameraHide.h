#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the touch camera buttons; done at once. It notes the call, then calls the registered
// UIBtnTouchCamera (nothing without one).
class StepUIBtnTouchCameraHide : public Blackbox::Steps::Step {
public:
    StepUIBtnTouchCameraHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
