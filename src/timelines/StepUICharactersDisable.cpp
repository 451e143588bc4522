#include "timelines/StepUICharactersDisable.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUICharactersDisable::Start()
{
    Blackbox::StandInCalls::Note("StepUICharactersDisable");
}

} // namespace Cindral::Dungeon::Timelines
