#include "timelines/StepUISkillsDisable.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsDisable::Start()
{
    Blackbox::StandInCalls::Note("StepUISkillsDisable");
}

} // namespace Cindral::Dungeon::Timelines
