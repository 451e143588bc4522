#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Sets up the exploration's event indicator; done at once. Here: it notes the call
// ("StepUIEventIndicatorInitialize").
class StepUIEventIndicatorInitialize : public StepNoted {
public:
    StepUIEventIndicatorInitialize() : StepNoted("StepUIEventIndicatorInitialize") {}
};

} // namespace Cindral::Dungeon::Timelines
