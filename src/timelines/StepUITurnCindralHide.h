#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the player's phase banner of the turn bar; done at once (the banner fades out on its
// own). Calls the registered UITurn (nothing without one).
class StepUITurnCindralHide : public Blackbox::Steps::Step {
public:
    StepUITurnCindralHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
