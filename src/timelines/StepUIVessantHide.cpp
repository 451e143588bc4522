#include "timelines/StepUIVessantHide.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUIVessantHide::Start()
{
    Blackbox::StandInCalls::Note("StepUIVessantHide");
}

} // namespace Cindral::Dungeon::Timelines
