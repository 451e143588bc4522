#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the event dialog; done at once. It notes the call, then calls the registered
// UIExploEvent (nothing without one).
class StepUIDungeonEventHide : public StepNoted {
public:
    StepUIDungeonEventHide() : StepNoted("StepUIDungeonEventHide") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
