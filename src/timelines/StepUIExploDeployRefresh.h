#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Redraws the lives of the exploration party bar; done in the frame it starts.
class StepUIExploDeployRefresh : public StepUIElement {
protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
