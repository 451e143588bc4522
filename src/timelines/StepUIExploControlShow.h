#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Shows the exploration control bar; done at once. It notes the call, then calls the registered UIExploControl (nothing without
// one).
class StepUIExploControlShow : public StepNoted {
public:
    StepUIExploControlShow() : StepNoted("StepUIExploControlShow") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
