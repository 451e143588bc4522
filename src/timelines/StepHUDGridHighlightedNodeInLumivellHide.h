#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Clears the world HUD's highlight of the data-net cells; done at once. It also notes the call.
class StepHUDGridHighlightedNodeInLumivellHide : public StepNoted {
public:
    StepHUDGridHighlightedNodeInLumivellHide() : StepNoted("StepHUDGridHighlightedNodeInLumivellHide") {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
