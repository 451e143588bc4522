#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Hides the cursor tooltip and drops its rows; done at once. It calls the UIMouseInfo.
class StepUIMouseInfoHide : public StepUIElement {
public:
    StepUIMouseInfoHide() {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
