#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Hides the player's phase banner of the turn bar; done in its first frame (the banner fades on
// its own).
class StepUITurnCindralHide : public StepUIElement {
protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
