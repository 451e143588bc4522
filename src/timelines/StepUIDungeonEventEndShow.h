#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Brings up the mission-end dialog (UIExploEventEnd::Show) ahead of its page. Done in its first frame; without the screen, one error and done on the next frame.
class StepUIDungeonEventEndShow : public StepUIElement {
protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
