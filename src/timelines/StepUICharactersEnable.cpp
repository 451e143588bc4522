#include "timelines/StepUICharactersEnable.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUICharactersEnable::Start()
{
    Blackbox::StandInCalls::Note("StepUICharactersEnable");
}

} // namespace Cindral::Dungeon::Timelines
