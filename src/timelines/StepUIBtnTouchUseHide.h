#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the touch use button of the registered UIBtnTouch (nothing without one); done at once.
class StepUIBtnTouchUseHide : public Blackbox::Steps::Step {
public:
    StepUIBtnTouchUseHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
