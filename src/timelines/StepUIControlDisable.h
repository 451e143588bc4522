#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Disables the end-turn and delay buttons of the control bar; done at once.
class StepUIControlDisable : public StepUIElement {
public:
    StepUIControlDisable() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
