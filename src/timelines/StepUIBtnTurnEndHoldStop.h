#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Stops the delay button's hold; done at once. Calls the UIBtnDelay.
class StepUIBtnTurnEndHoldStop : public StepUIElement {
public:
    StepUIBtnTurnEndHoldStop() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
