#include "timelines/StepExplorationFmodMusicStart.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepExplorationFmodMusicStart::Start()
{
    Blackbox::StandInCalls::Note("StepExplorationFmodMusicStart");
}

} // namespace Cindral::Dungeon::Timelines
