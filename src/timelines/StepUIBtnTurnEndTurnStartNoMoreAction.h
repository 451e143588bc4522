#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Starts the delay button's no-more-action shine timer; done at once. Calls the registered
// UIBtnDelay (nothing without one).
class StepUIBtnTurnEndTurnStartNoMoreAction : public Blackbox::Steps::Step {
public:
    StepUIBtnTurnEndTurnStartNoMoreAction() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
