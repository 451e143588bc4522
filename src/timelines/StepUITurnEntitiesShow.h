#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Shows the registered turn-order bar (nothing without one); done at once.
class StepUITurnEntitiesShow : public Blackbox::Steps::Step {
public:
    StepUITurnEntitiesShow() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
