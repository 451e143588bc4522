#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Stops the delay button's hold; done at once. Calls the registered UIBtnDelay (nothing without
// one).
class StepUIBtnTurnEndHoldStop : public Blackbox::Steps::Step {
public:
    StepUIBtnTurnEndHoldStop() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
