#include "timelines/StepHUDLinesHide.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepHUDLinesHide::Start()
{
    Blackbox::StandInCalls::Note("StepHUDLinesHide " + id);
}

} // namespace Cindral::Dungeon::Timelines
