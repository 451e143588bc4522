#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Shows the unit control panel; done at once. Here: it notes the call; the
// panel comes with the battle interface work.
class StepUIControlShow : public Blackbox::Steps::Step {
public:
    StepUIControlShow() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
