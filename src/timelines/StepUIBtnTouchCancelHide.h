#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the touch cancel button; done at once.
// Here: it notes the call; the button comes with the battle interface work.
class StepUIBtnTouchCancelHide : public Blackbox::Steps::Step {
public:
    StepUIBtnTouchCancelHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
