#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Clears the event dialog's reward lines (UIExploEvent::CleanReward: every line destroyed, the
// reward area hidden). Done in its first frame; without the screen, one error and done on the next frame.
class StepUIDungeonEventDialogCleanReward : public StepUIElement {
protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
