#include "timelines/StepUITurnVexilShow.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUITurnVexilShow::Start()
{
    Blackbox::StandInCalls::Note("StepUITurnVexilShow " + text);
}

} // namespace Cindral::Dungeon::Timelines
