#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the touch use button; done at once.
// Here: it notes the call; the button comes with the battle interface work.
class StepUIBtnTouchUseHide : public Blackbox::Steps::Step {
public:
    StepUIBtnTouchUseHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
