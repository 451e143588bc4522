#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the player's phase banner of the turn bar; done at once (the banner fades out on its
// own). It notes the call ("StepUITurnCindralHide"), then calls the registered UITurn (nothing
// without one).
class StepUITurnCindralHide : public StepNoted {
public:
    StepUITurnCindralHide() : StepNoted("StepUITurnCindralHide") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
