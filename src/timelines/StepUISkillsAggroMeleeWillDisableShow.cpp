#include "timelines/StepUISkillsAggroMeleeWillDisableShow.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsAggroMeleeWillDisableShow::Start()
{
    Blackbox::StandInCalls::Note("StepUISkillsAggroMeleeWillDisableShow");
}

} // namespace Cindral::Dungeon::Timelines
