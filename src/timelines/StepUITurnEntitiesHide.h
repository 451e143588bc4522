#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the turn-order bar; done at once. It notes the call
// ("StepUITurnEntitiesHide"), then calls the registered UITurnEntities (nothing without one).
class StepUITurnEntitiesHide : public StepNoted {
public:
    StepUITurnEntitiesHide() : StepNoted("StepUITurnEntitiesHide") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
