#include "timelines/StepExplorationFmodMusicStop.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepExplorationFmodMusicStop::Start()
{
    Blackbox::StandInCalls::Note("StepExplorationFmodMusicStop");
}

} // namespace Cindral::Dungeon::Timelines
