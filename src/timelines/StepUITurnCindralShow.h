#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Shows the player's phase banner of the turn bar; done at once. It notes the call
// ("StepUITurnCindralShow"), then calls the registered UITurn (nothing without one).
class StepUITurnCindralShow : public StepNoted {
public:
    StepUITurnCindralShow() : StepNoted("StepUITurnCindralShow") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
