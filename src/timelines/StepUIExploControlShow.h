#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Shows the exploration control bar; done at once. It calls the registered UIExploControl
// (nothing without one).
class StepUIExploControlShow : public Blackbox::Steps::Step {
public:
    StepUIExploControlShow() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
