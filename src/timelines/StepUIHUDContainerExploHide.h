#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Hides the exploration's layer of anchored HUDs (UIManager::containerHudExplo) by switching its object;
// done at once.
class StepUIHUDContainerExploHide : public StepUIElement {
protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
