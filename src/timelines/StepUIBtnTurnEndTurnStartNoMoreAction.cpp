#include "timelines/StepUIBtnTurnEndTurnStartNoMoreAction.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTurnEndTurnStartNoMoreAction::Start()
{
    Blackbox::StandInCalls::Note("StepUIBtnTurnEndTurnStartNoMoreAction");
}

} // namespace Cindral::Dungeon::Timelines
