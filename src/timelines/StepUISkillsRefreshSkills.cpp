#include "timelines/StepUISkillsRefreshSkills.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsRefreshSkills::Start()
{
    Blackbox::StandInCalls::Note("StepUISkillsRefreshSkills");
}

} // namespace Cindral::Dungeon::Timelines
