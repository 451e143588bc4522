#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Stops the delay button's hold display; done at once. Here: it notes the call; the battle screen comes with the battle
// interface work.
class StepUIBtnTurnEndHoldStop : public Blackbox::Steps::Step {
public:
    StepUIBtnTurnEndHoldStop() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
