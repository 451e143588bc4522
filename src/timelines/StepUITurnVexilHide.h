#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Hides the enemy-activity banner of the turn bar; done in its first frame (the banner fades out
// on its own).
class StepUITurnVexilHide : public StepUIElement {
protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
