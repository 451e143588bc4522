#include "timelines/StepUIBtnTouchCancelHide.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTouchCancelHide::Start()
{
    Blackbox::StandInCalls::Note("StepUIBtnTouchCancelHide");
}

} // namespace Cindral::Dungeon::Timelines
