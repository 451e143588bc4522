#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Hides the screen container every mission phase shares, then the second one where the screen
// has it (a screen without it is fine); done at once.
class StepUIContainerCommunHide : public StepUIElement {
protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
