#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Starts the delay button's no-more-action shine timer; done at once. Calls the UIBtnDelay.
class StepUIBtnTurnEndTurnStartNoMoreAction : public StepUIElement {
public:
    StepUIBtnTurnEndTurnStartNoMoreAction() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
