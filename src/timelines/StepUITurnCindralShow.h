#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Shows the player's phase banner of the turn bar; done at once. Calls the registered UITurn
// (nothing without one).
class StepUITurnCindralShow : public Blackbox::Steps::Step {
public:
    StepUITurnCindralShow() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
