#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the battle control bar; done at once. It calls the registered UIControl (nothing
// without one).
class StepUIControlHide : public Blackbox::Steps::Step {
public:
    StepUIControlHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
