#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Shows the touch cancel button of the UIBtnTouch; done at once.
class StepUIBtnTouchCancelShow : public StepUIElement {
public:
    StepUIBtnTouchCancelShow() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
