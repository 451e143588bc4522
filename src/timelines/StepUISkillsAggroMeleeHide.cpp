#include "timelines/StepUISkillsAggroMeleeHide.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsAggroMeleeHide::Start()
{
    Blackbox::StandInCalls::Note("StepUISkillsAggroMeleeHide");
}

} // namespace Cindral::Dungeon::Timelines
