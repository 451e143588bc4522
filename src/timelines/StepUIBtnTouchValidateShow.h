#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Shows the touch validate button; done at once. Here: it notes the call; the button comes with
// the battle interface work.
class StepUIBtnTouchValidateShow : public StepNoted {
public:
    StepUIBtnTouchValidateShow() : StepNoted("StepUIBtnTouchValidateShow") {}
};

} // namespace Cindral::Dungeon::Timelines
