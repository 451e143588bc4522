#pragma once

#include "timelines/StepUILoadingGoTo.h"

namespace Cindral::Dungeon::Timelines {

// Leaves the mission for the Teloran ending.
class StepUILoadingGoToEndingVictoryTeloran : public StepUILoadingGoTo {
public:
    StepUILoadingGoToEndingVictoryTeloran();
};

} // namespace Cindral::Dungeon::Timelines
