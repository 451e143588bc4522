#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Sets up the exploration's event indicator; done at once. Here: it notes the call ("StepUIEventIndicatorInitialize"); the screen comes with the exploration
// interface work.
class StepUIEventIndicatorInitialize : public StepNoted {
public:
    StepUIEventIndicatorInitialize() : StepNoted("StepUIEventIndicatorInitialize") {}
};

} // namespace Cindral::Dungeon::Timelines
