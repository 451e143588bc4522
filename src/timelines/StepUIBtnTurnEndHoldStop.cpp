#include "timelines/StepUIBtnTurnEndHoldStop.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTurnEndHoldStop::Start()
{
    Blackbox::StandInCalls::Note("StepUIBtnTurnEndHoldStop");
}

} // namespace Cindral::Dungeon::Timelines
