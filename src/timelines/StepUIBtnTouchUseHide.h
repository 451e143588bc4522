#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Hides the touch use button of the UIBtnTouch; done at once.
class StepUIBtnTouchUseHide : public StepUIElement {
public:
    StepUIBtnTouchUseHide() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
