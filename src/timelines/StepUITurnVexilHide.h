#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the enemy-activity banner of the turn bar; done at once. Here: it notes the call.
class StepUITurnVexilHide : public StepNoted {
public:
    StepUITurnVexilHide() : StepNoted("StepUITurnVexilHide") {}
};

} // namespace Cindral::Dungeon::Timelines
