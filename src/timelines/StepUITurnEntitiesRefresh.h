#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Redraws the registered turn-order bar (nothing without one) from the battle's turn order,
// emptied without a turn manager; done at once.
class StepUITurnEntitiesRefresh : public Blackbox::Steps::Step {
public:
    StepUITurnEntitiesRefresh() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
