#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Shows the turn-order bar; done at once. It notes the call
// ("StepUITurnEntitiesShow"), then calls the registered UITurnEntities (nothing without one).
class StepUITurnEntitiesShow : public StepNoted {
public:
    StepUITurnEntitiesShow() : StepNoted("StepUITurnEntitiesShow") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
