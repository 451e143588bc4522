#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Stops the delay button's no-more-action shine; done at once. It notes the call, then calls the registered UIBtnDelay (nothing without
// one).
class StepUIBtnTurnEndTurnStopNoMoreAction : public StepNoted {
public:
    StepUIBtnTurnEndTurnStopNoMoreAction() : StepNoted("StepUIBtnTurnEndTurnStopNoMoreAction") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
