#include "timelines/StepUISkillsAggroMeleeDisableShow.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsAggroMeleeDisableShow::Start()
{
    Blackbox::StandInCalls::Note("StepUISkillsAggroMeleeDisableShow");
}

} // namespace Cindral::Dungeon::Timelines
