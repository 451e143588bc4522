#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Stops the shine of the skill bar's buttons; done at once. Here: it notes the call; the battle screen comes with the battle
// interface work.
class StepUISkillsStopShining : public StepNoted {
public:
    StepUISkillsStopShining() : StepNoted("StepUISkillsStopShining") {}
};

} // namespace Cindral::Dungeon::Timelines
