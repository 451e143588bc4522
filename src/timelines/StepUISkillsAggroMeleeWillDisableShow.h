#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Shows the skill bar's melee-aggro marker as "will be disabled"; done at once.
// Here: it notes the call; the presentation comes with the battle interface work.
class StepUISkillsAggroMeleeWillDisableShow : public StepNoted {
public:
    StepUISkillsAggroMeleeWillDisableShow() : StepNoted("StepUISkillsAggroMeleeWillDisableShow") {}
};

} // namespace Cindral::Dungeon::Timelines
