#include "timelines/StepUIControlShow.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUIControlShow::Start()
{
    Blackbox::StandInCalls::Note("StepUIControlShow");
}

} // namespace Cindral::Dungeon::Timelines
