#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the cinematic bands again; done at once. Here: it notes the call ("StepUICinematicHide").
class StepUICinematicHide : public StepNoted {
public:
    StepUICinematicHide() : StepNoted("StepUICinematicHide") {}
};

} // namespace Cindral::Dungeon::Timelines
