#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// The data-net look on: the global shader value and the data-net post-processing volume over
// 0.4 s, the data-net particles under the camera rig shown. Here: it notes the call.
class StepLumivellActivate : public StepNoted {
public:
    StepLumivellActivate() : StepNoted("StepLumivellActivate") {}
};

} // namespace Cindral::Dungeon::Timelines
