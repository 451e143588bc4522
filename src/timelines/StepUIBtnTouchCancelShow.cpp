#include "timelines/StepUIBtnTouchCancelShow.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTouchCancelShow::Start()
{
    Blackbox::StandInCalls::Note("StepUIBtnTouchCancelShow");
}

} // namespace Cindral::Dungeon::Timelines
