#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the exploration's screen container; done at once. Here: it notes the call
// ("StepUIContainerExploHide").
class StepUIContainerExploHide : public StepNoted {
public:
    StepUIContainerExploHide() : StepNoted("StepUIContainerExploHide") {}
};

} // namespace Cindral::Dungeon::Timelines
