#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Shows the exploration's screen container; done at once. Here: it notes the call
// ("StepUIContainerExploShow").
class StepUIContainerExploShow : public StepNoted {
public:
    StepUIContainerExploShow() : StepNoted("StepUIContainerExploShow") {}
};

} // namespace Cindral::Dungeon::Timelines
