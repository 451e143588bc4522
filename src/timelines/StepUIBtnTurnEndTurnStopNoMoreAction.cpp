#include "timelines/StepUIBtnTurnEndTurnStopNoMoreAction.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTurnEndTurnStopNoMoreAction::Start()
{
    Blackbox::StandInCalls::Note("StepUIBtnTurnEndTurnStopNoMoreAction");
}

} // namespace Cindral::Dungeon::Timelines
