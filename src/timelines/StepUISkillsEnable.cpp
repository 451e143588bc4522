#include "timelines/StepUISkillsEnable.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsEnable::Start()
{
    Blackbox::StandInCalls::Note("StepUISkillsEnable");
}

} // namespace Cindral::Dungeon::Timelines
