#include "timelines/StepUISkillsStopShining.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsStopShining::Start()
{
    Blackbox::StandInCalls::Note("StepUISkillsStopShining");
}

} // namespace Cindral::Dungeon::Timelines
