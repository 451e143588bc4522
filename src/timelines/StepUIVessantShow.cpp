#include "timelines/StepUIVessantShow.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUIVessantShow::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(onlyCritical ? "StepUIVessantShow critical" : "StepUIVessantShow all");
}

} // namespace Cindral::Dungeon::Timelines
