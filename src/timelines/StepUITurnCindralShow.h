#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Shows the player's phase banner of the turn bar; done in its first frame (the banner fades on
// its own).
class StepUITurnCindralShow : public StepUIElement {
protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
