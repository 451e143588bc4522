#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Shows the touch cancel button; done at once.
// Here: it notes the call; the button comes with the battle interface work.
class StepUIBtnTouchCancelShow : public Blackbox::Steps::Step {
public:
    StepUIBtnTouchCancelShow() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
