#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Shows the exploration's layer of anchored HUDs (UIManager::containerHudExplo) by switching its object;
// done at once.
class StepUIHUDContainerExploShow : public StepUIElement {
protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
