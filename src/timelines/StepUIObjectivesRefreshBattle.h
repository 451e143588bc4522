#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Redraws the battle objectives panel; done at once. Here: it notes the call.
class StepUIObjectivesRefreshBattle : public StepNoted {
public:
    StepUIObjectivesRefreshBattle() : StepNoted("StepUIObjectivesRefreshBattle") {}
};

} // namespace Cindral::Dungeon::Timelines
