#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Starts the delay button's no-more-action shine timer; done at once. It notes the call, then calls the registered UIBtnDelay (nothing without
// one).
class StepUIBtnTurnEndTurnStartNoMoreAction : public StepNoted {
public:
    StepUIBtnTurnEndTurnStartNoMoreAction() : StepNoted("StepUIBtnTurnEndTurnStartNoMoreAction") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
