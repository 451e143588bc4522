#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Hides the touch hint line; done at once. Calls the UITouchMessage.
class StepUITouchMessageHide : public StepUIElement {
public:
    StepUITouchMessageHide() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
