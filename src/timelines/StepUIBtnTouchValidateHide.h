#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Hides the touch validate button (after a frame, see UIBtnTouch); done at once. Calls the
// UIBtnTouch.
class StepUIBtnTouchValidateHide : public StepUIElement {
public:
    StepUIBtnTouchValidateHide() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
