#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Hides the touch camera buttons of the UIBtnTouchCamera; done at once.
class StepUIBtnTouchCameraHide : public StepUIElement {
public:
    StepUIBtnTouchCameraHide() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
