#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the skill bar's melee-aggro marker; done at once.
// Here: it notes the call; the presentation comes with the battle interface work.
class StepUISkillsAggroMeleeHide : public StepNoted {
public:
    StepUISkillsAggroMeleeHide() : StepNoted("StepUISkillsAggroMeleeHide") {}
};

} // namespace Cindral::Dungeon::Timelines
