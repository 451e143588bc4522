#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Disables the end-turn button's state button; done at once. The delay button stays as it is.
class StepUIBtnTurnEndDisable : public StepUIElement {
public:
    StepUIBtnTurnEndDisable() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
