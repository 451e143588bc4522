#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Starts the delay button's hold; done at once. Calls the UIBtnDelay.
class StepUIBtnTurnEndHoldStart : public StepUIElement {
public:
    StepUIBtnTurnEndHoldStart() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
