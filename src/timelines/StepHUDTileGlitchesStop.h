#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Stops the tile glitch effects of the world HUD; done at once.
// Here: it notes the call; the presentation comes with the battle interface work.
class StepHUDTileGlitchesStop : public Blackbox::Steps::Step {
public:
    StepHUDTileGlitchesStop() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
