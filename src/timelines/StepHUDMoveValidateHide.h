#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the world HUD of move validation with its animation; done at once. Here: it notes the call.
class StepHUDMoveValidateHide : public StepNoted {
public:
    StepHUDMoveValidateHide() : StepNoted("StepHUDMoveValidateHide") {}
};

} // namespace Cindral::Dungeon::Timelines
