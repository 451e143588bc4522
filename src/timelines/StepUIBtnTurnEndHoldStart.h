#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Starts the delay button's hold; done at once. It notes the call, then calls the registered UIBtnDelay (nothing without
// one).
class StepUIBtnTurnEndHoldStart : public StepNoted {
public:
    StepUIBtnTurnEndHoldStart() : StepNoted("StepUIBtnTurnEndHoldStart") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
