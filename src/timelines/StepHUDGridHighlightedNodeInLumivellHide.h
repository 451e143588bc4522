#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Clears the world HUD's highlight of the data-net cells. Here: it notes the call.
class StepHUDGridHighlightedNodeInLumivellHide : public StepNoted {
public:
    StepHUDGridHighlightedNodeInLumivellHide() : StepNoted("StepHUDGridHighlightedNodeInLumivellHide") {}
};

} // namespace Cindral::Dungeon::Timelines
