#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the touch validate button; done at once.
// Here: it notes the call; the presentation comes with the battle interface work.
class StepUIBtnTouchValidateHide : public StepNoted {
public:
    StepUIBtnTouchValidateHide() : StepNoted("StepUIBtnTouchValidateHide") {}
};

} // namespace Cindral::Dungeon::Timelines
