#pragma once

#include "timelines/StepUILoadingGoTo.h"

namespace Cindral::Dungeon::Timelines {

// Leaves the mission for the ending of the second content pack's campaign.
class StepUILoadingGoToEndingVictoryDlcSchismar : public StepUILoadingGoTo {
public:
    StepUILoadingGoToEndingVictoryDlcSchismar();
};

} // namespace Cindral::Dungeon::Timelines
