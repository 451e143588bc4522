#pragma once

#include "timelines/StepUILoadingGoTo.h"

namespace Cindral::Dungeon::Timelines {

// Leaves the mission for the ending of the campaign won.
class StepUILoadingGoToEndingVictory : public StepUILoadingGoTo {
public:
    StepUILoadingGoToEndingVictory();
};

} // namespace Cindral::Dungeon::Timelines
