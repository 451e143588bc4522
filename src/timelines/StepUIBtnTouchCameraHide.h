#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the touch camera buttons of the registered UIBtnTouchCamera (nothing without one); done
// at once.
class StepUIBtnTouchCameraHide : public Blackbox::Steps::Step {
public:
    StepUIBtnTouchCameraHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
