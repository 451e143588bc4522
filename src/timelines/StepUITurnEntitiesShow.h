#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Shows the turn-order list; done at once. Here: it notes the call; the list comes with the
// battle interface work.
class StepUITurnEntitiesShow : public Blackbox::Steps::Step {
public:
    StepUITurnEntitiesShow() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
