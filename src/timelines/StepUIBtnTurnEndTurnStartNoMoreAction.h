#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Starts the delay button's no-more-action shine; done at once. Here: it notes the call; the battle screen comes with the battle
// interface work.
class StepUIBtnTurnEndTurnStartNoMoreAction : public StepNoted {
public:
    StepUIBtnTurnEndTurnStartNoMoreAction() : StepNoted("StepUIBtnTurnEndTurnStartNoMoreAction") {}
};

} // namespace Cindral::Dungeon::Timelines
