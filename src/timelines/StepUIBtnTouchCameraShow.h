#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Shows the touch camera buttons; done at once. It notes the call, then calls the registered
// UIBtnTouchCamera (nothing without one).
class StepUIBtnTouchCameraShow : public Blackbox::Steps::Step {
public:
    StepUIBtnTouchCameraShow() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
