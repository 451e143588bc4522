#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Shows the touch cancel button; done at once. It notes the call, then calls the registered
// UIBtnTouch (nothing without one).
class StepUIBtnTouchCancelShow : public Blackbox::Steps::Step {
public:
    StepUIBtnTouchCancelShow() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
