#include "timelines/StepHUDTileGlitchesStop.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepHUDTileGlitchesStop::Start()
{
    Blackbox::StandInCalls::Note("StepHUDTileGlitchesStop");
}

} // namespace Cindral::Dungeon::Timelines
