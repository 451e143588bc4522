#include "timelines/StepUIBtnTurnEndTurnShow.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTurnEndTurnShow::Start()
{
    Blackbox::StandInCalls::Note(delay ? "StepUIBtnTurnEndTurnShow delay" : "StepUIBtnTurnEndTurnShow end");
}

} // namespace Cindral::Dungeon::Timelines
