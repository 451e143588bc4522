#include "timelines/StepUITurnVexilHide.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUITurnVexilHide::Start()
{
    Blackbox::StandInCalls::Note("StepUITurnVexilHide");
}

} // namespace Cindral::Dungeon::Timelines
