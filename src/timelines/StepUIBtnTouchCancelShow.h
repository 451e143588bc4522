#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Shows the touch cancel button of the registered UIBtnTouch (nothing without one); done at once.
class StepUIBtnTouchCancelShow : public Blackbox::Steps::Step {
public:
    StepUIBtnTouchCancelShow() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
