#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the cursor tooltip and drops its rows; done at once. It notes the call, then calls the
// registered UIMouseInfo (nothing without one).
class StepUIMouseInfoHide : public StepNoted {
public:
    StepUIMouseInfoHide() : StepNoted("StepUIMouseInfoHide") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
