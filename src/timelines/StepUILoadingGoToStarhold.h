#pragma once

#include "timelines/StepUILoadingGoTo.h"

namespace Cindral::Dungeon::Timelines {

// Leaves the mission for the hub.
class StepUILoadingGoToStarhold : public StepUILoadingGoTo {
public:
    StepUILoadingGoToStarhold();
};

} // namespace Cindral::Dungeon::Timelines
