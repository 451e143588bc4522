#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Shows the full battle control bar; done at once. It calls the registered UIControl (nothing
// without one).
class StepUIControlShow : public Blackbox::Steps::Step {
public:
    StepUIControlShow() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
