#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Stops the tile glitch effects of the world HUD; done at once. Here: it notes the call.
class StepHUDTileGlitchesStop : public StepNoted {
public:
    StepHUDTileGlitchesStop() : StepNoted("StepHUDTileGlitchesStop") {}
};

} // namespace Cindral::Dungeon::Timelines
