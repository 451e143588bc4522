#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Unfocuses every skill button; done at once. Here: it notes the call; the battle screen comes with the battle
// interface work.
class StepUISkillBlur : public StepNoted {
public:
    StepUISkillBlur() : StepNoted("StepUISkillBlur") {}
};

} // namespace Cindral::Dungeon::Timelines
