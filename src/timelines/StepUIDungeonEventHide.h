#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Hides the event dialog (UIExploEvent::Hide: its leaving sequence runs on by itself). Done in its first frame; without the screen, one error and done on the next frame.
class StepUIDungeonEventHide : public StepUIElement {
protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
