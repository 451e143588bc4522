#include "timelines/StepUIBtnTurnEndHoldStart.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTurnEndHoldStart::Start()
{
    Blackbox::StandInCalls::Note("StepUIBtnTurnEndHoldStart");
}

} // namespace Cindral::Dungeon::Timelines
