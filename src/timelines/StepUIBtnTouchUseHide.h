#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the touch use button; done at once. It notes the call, then calls the registered UIBtnTouch
// (nothing without one).
class StepUIBtnTouchUseHide : public Blackbox::Steps::Step {
public:
    StepUIBtnTouchUseHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
