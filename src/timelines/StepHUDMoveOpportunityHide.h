#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the world marker that warns a move provokes opportunity attacks; done at once.
// Here: it notes the call; the presentation comes with the battle interface work.
class StepHUDMoveOpportunityHide : public Blackbox::Steps::Step {
public:
    StepHUDMoveOpportunityHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
