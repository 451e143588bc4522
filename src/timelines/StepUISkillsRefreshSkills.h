#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Refreshes the skill bar's buttons; done at once. Here: it notes the call; the battle screen comes with the battle
// interface work.
class StepUISkillsRefreshSkills : public StepNoted {
public:
    StepUISkillsRefreshSkills() : StepNoted("StepUISkillsRefreshSkills") {}
};

} // namespace Cindral::Dungeon::Timelines
