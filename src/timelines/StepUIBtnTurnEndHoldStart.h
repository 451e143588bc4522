#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Starts the delay button's hold; done at once. Calls the registered UIBtnDelay (nothing without
// one).
class StepUIBtnTurnEndHoldStart : public Blackbox::Steps::Step {
public:
    StepUIBtnTurnEndHoldStart() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
