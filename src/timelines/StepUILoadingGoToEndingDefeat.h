#pragma once

#include "timelines/StepUILoadingGoTo.h"

namespace Cindral::Dungeon::Timelines {

// Leaves the mission for the ending of the campaign lost.
class StepUILoadingGoToEndingDefeat : public StepUILoadingGoTo {
public:
    StepUILoadingGoToEndingDefeat();
};

} // namespace Cindral::Dungeon::Timelines
