#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Stops the delay button's no-more-action shine; done at once. Calls the registered UIBtnDelay
// (nothing without one).
class StepUIBtnTurnEndTurnStopNoMoreAction : public Blackbox::Steps::Step {
public:
    StepUIBtnTurnEndTurnStopNoMoreAction() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
