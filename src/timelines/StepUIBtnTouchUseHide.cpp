#include "timelines/StepUIBtnTouchUseHide.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTouchUseHide::Start()
{
    Blackbox::StandInCalls::Note("StepUIBtnTouchUseHide");
}

} // namespace Cindral::Dungeon::Timelines
