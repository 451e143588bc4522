#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// The data-net look off again over 0.4 s, the particles hidden. Here: it notes the call.
class StepLumivellDeactivate : public StepNoted {
public:
    StepLumivellDeactivate() : StepNoted("StepLumivellDeactivate") {}
};

} // namespace Cindral::Dungeon::Timelines
