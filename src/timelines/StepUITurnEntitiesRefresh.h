#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Redraws the turn-order bar from the battle's turn order (emptied without a turn manager); done at once. It notes the call
// ("StepUITurnEntitiesRefresh"), then calls the registered UITurnEntities (nothing without one).
class StepUITurnEntitiesRefresh : public StepNoted {
public:
    StepUITurnEntitiesRefresh() : StepNoted("StepUITurnEntitiesRefresh") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
