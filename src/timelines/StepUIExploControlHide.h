#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the exploration control bar; done at once. It calls the registered UIExploControl
// (nothing without one).
class StepUIExploControlHide : public Blackbox::Steps::Step {
public:
    StepUIExploControlHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
