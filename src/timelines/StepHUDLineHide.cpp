#include "timelines/StepHUDLineHide.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepHUDLineHide::Start()
{
    Blackbox::StandInCalls::Note("StepHUDLineHide " + id);
}

} // namespace Cindral::Dungeon::Timelines
