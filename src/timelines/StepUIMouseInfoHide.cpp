#include "timelines/StepUIMouseInfoHide.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUIMouseInfoHide::Start()
{
    Blackbox::StandInCalls::Note("StepUIMouseInfoHide");
}

} // namespace Cindral::Dungeon::Timelines
