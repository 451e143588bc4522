#include "timelines/StepUISkillsHide.h"

#include "blackbox/StandInCalls.h"
#include "blackbox/StandInText.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsHide::Start()
{
    Blackbox::StandInCalls::Note("StepUISkillsHide " + Blackbox::StandInText::Number(wait));
}

} // namespace Cindral::Dungeon::Timelines
