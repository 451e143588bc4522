#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Takes the mission-end dialog away (UIExploEventEnd::Hide). Done in its first frame; without the screen, one error and done on the next frame.
class StepUIDungeonEventEndHide : public StepUIElement {
protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
