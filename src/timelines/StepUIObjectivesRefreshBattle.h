#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Redraws the battle objectives panel; done at once. Here: it notes the call; the panel comes
// with the battle interface work.
class StepUIObjectivesRefreshBattle : public StepNoted {
public:
    StepUIObjectivesRefreshBattle() : StepNoted("StepUIObjectivesRefreshBattle") {}
};

} // namespace Cindral::Dungeon::Timelines
