#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Stops the delay button's no-more-action shine; done at once. Here: it notes the call; the battle screen comes with the battle
// interface work.
class StepUIBtnTurnEndTurnStopNoMoreAction : public StepNoted {
public:
    StepUIBtnTurnEndTurnStopNoMoreAction() : StepNoted("StepUIBtnTurnEndTurnStopNoMoreAction") {}
};

} // namespace Cindral::Dungeon::Timelines
