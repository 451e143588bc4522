#include "timelines/StepUISkillInfoHide.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillInfoHide::Start()
{
    Blackbox::StandInCalls::Note("StepUISkillInfoHide");
}

} // namespace Cindral::Dungeon::Timelines
