#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Shows the cinematic bands over the screen; done at once. Here: it notes the call ("StepUICinematicShow").
class StepUICinematicShow : public StepNoted {
public:
    StepUICinematicShow() : StepNoted("StepUICinematicShow") {}
};

} // namespace Cindral::Dungeon::Timelines
