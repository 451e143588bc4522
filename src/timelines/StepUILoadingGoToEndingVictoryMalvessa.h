#pragma once

#include "timelines/StepUILoadingGoTo.h"

namespace Cindral::Dungeon::Timelines {

// Leaves the mission for the Malvessa ending.
class StepUILoadingGoToEndingVictoryMalvessa : public StepUILoadingGoTo {
public:
    StepUILoadingGoToEndingVictoryMalvessa();
};

} // namespace Cindral::Dungeon::Timelines
