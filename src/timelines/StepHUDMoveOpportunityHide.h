#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the world marker that warns a move provokes opportunity attacks; done at once. Here: it
// notes the call.
class StepHUDMoveOpportunityHide : public StepNoted {
public:
    StepHUDMoveOpportunityHide() : StepNoted("StepHUDMoveOpportunityHide") {}
};

} // namespace Cindral::Dungeon::Timelines
