#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Hides the touch cancel button of the UIBtnTouch (after a frame, see UIBtnTouch); done at once.
class StepUIBtnTouchCancelHide : public StepUIElement {
public:
    StepUIBtnTouchCancelHide() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
