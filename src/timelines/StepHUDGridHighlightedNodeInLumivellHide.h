#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Clears the world HUD's highlight of the data-net cells; done at once.
class StepHUDGridHighlightedNodeInLumivellHide : public Blackbox::Steps::Step {
public:
    StepHUDGridHighlightedNodeInLumivellHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
