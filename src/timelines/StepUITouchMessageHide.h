#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the touch hint line; done at once. Calls the registered UITouchMessage (nothing without
// one).
class StepUITouchMessageHide : public Blackbox::Steps::Step {
public:
    StepUITouchMessageHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
