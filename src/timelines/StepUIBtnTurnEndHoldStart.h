#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Starts the delay button's hold display; done at once. Here: it notes the call; the battle screen comes with the battle
// interface work.
class StepUIBtnTurnEndHoldStart : public StepNoted {
public:
    StepUIBtnTurnEndHoldStart() : StepNoted("StepUIBtnTurnEndHoldStart") {}
};

} // namespace Cindral::Dungeon::Timelines
