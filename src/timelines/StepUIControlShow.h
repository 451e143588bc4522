#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Shows the full battle control bar; done at once. It calls the UIControl.
class StepUIControlShow : public StepUIElement {
public:
    StepUIControlShow() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
