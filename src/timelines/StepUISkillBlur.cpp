#include "timelines/StepUISkillBlur.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillBlur::Start()
{
    Blackbox::StandInCalls::Note("StepUISkillBlur");
}

} // namespace Cindral::Dungeon::Timelines
