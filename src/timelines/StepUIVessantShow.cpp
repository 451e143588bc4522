#include "timelines/StepUIVessantShow.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUIVessantShow::Start()
{
    Blackbox::StandInCalls::Note(onlyCritical ? "StepUIVessantShow critical" : "StepUIVessantShow all");
}

} // namespace Cindral::Dungeon::Timelines
