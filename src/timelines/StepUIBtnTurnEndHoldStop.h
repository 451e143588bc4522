#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Stops the delay button's hold display; done at once. Here: it notes the call; the battle screen comes with the battle
// interface work.
class StepUIBtnTurnEndHoldStop : public StepNoted {
public:
    StepUIBtnTurnEndHoldStop() : StepNoted("StepUIBtnTurnEndHoldStop") {}
};

} // namespace Cindral::Dungeon::Timelines
