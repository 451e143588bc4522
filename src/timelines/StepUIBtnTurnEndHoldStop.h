#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Stops the delay button's hold; done at once. It notes the call, then calls the registered UIBtnDelay (nothing without
// one).
class StepUIBtnTurnEndHoldStop : public StepNoted {
public:
    StepUIBtnTurnEndHoldStop() : StepNoted("StepUIBtnTurnEndHoldStop") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
