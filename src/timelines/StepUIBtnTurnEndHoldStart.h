#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Starts the delay button's hold display; done at once. Here: it notes the call; the battle screen comes with the battle
// interface work.
class StepUIBtnTurnEndHoldStart : public Blackbox::Steps::Step {
public:
    StepUIBtnTurnEndHoldStart() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
