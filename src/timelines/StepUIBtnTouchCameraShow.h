#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Shows the touch camera buttons of the registered UIBtnTouchCamera (nothing without one); done
// at once.
class StepUIBtnTouchCameraShow : public Blackbox::Steps::Step {
public:
    StepUIBtnTouchCameraShow() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
