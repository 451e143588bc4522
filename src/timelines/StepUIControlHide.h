#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Hides the battle control bar; done at once. It calls the UIControl.
class StepUIControlHide : public StepUIElement {
public:
    StepUIControlHide() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
