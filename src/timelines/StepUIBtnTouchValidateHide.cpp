#include "timelines/StepUIBtnTouchValidateHide.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTouchValidateHide::Start()
{
    Blackbox::StandInCalls::Note("StepUIBtnTouchValidateHide");
}

} // namespace Cindral::Dungeon::Timelines
