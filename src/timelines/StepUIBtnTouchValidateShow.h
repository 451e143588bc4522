#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Shows the touch validate button; done at once. Calls the UIBtnTouch.
class StepUIBtnTouchValidateShow : public StepUIElement {
public:
    StepUIBtnTouchValidateShow() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
