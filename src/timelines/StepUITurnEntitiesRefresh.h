#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Redraws the turn-order bar from the battle's turn order, emptied without a turn manager; done
// in its first frame.
class StepUITurnEntitiesRefresh : public StepUIElement {
protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
