#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Shows the skill bar's melee-aggro marker as "disabled"; done at once.
// Here: it notes the call; the presentation comes with the battle interface work.
class StepUISkillsAggroMeleeDisableShow : public StepNoted {
public:
    StepUISkillsAggroMeleeDisableShow() : StepNoted("StepUISkillsAggroMeleeDisableShow") {}
};

} // namespace Cindral::Dungeon::Timelines
