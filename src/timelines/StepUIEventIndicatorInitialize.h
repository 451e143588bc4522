#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Has the squad indicator take in the mission's events; done in its first frame.
class StepUIEventIndicatorInitialize : public StepUIElement {
protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
