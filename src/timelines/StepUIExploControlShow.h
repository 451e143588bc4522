#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Shows the exploration control panel; done at once. Here: it notes the call; the panel comes with the mission screens work.
class StepUIExploControlShow : public StepNoted {
public:
    StepUIExploControlShow() : StepNoted("StepUIExploControlShow") {}
};

} // namespace Cindral::Dungeon::Timelines
