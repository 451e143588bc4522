#include "timelines/StepUISkillsShow.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsShow::Start()
{
    Blackbox::StandInCalls::Note("StepUISkillsShow");
}

} // namespace Cindral::Dungeon::Timelines
