#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Shows the touch validate button; done at once. Calls the registered UIBtnTouch (nothing without
// one).
class StepUIBtnTouchValidateShow : public Blackbox::Steps::Step {
public:
    StepUIBtnTouchValidateShow() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
