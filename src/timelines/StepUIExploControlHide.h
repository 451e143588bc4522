#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the exploration control bar; done at once. It notes the call, then calls the registered UIExploControl (nothing without
// one).
class StepUIExploControlHide : public StepNoted {
public:
    StepUIExploControlHide() : StepNoted("StepUIExploControlHide") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
