#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the cursor tooltip and drops its rows; done at once. It calls the registered UIMouseInfo
// (nothing without one).
class StepUIMouseInfoHide : public Blackbox::Steps::Step {
public:
    StepUIMouseInfoHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
