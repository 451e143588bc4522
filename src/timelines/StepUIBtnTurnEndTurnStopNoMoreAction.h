#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Stops the delay button's no-more-action shine; done at once. Calls the UIBtnDelay.
class StepUIBtnTurnEndTurnStopNoMoreAction : public StepUIElement {
public:
    StepUIBtnTurnEndTurnStopNoMoreAction() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
