#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Makes the reinforcement button unclickable, then takes it off the screen; done at once.
class StepUIBtnReinforcementHide : public StepUIElement {
public:
    StepUIBtnReinforcementHide() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
