#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Shows the touch camera buttons of the UIBtnTouchCamera; done at once.
class StepUIBtnTouchCameraShow : public StepUIElement {
public:
    StepUIBtnTouchCameraShow() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
