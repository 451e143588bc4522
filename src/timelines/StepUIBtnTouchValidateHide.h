#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the touch validate button; done at once.
// Here: it notes the call; the presentation comes with the battle interface work.
class StepUIBtnTouchValidateHide : public Blackbox::Steps::Step {
public:
    StepUIBtnTouchValidateHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
