#pragma once

#include "timelines/StepHUDWorldMark.h"

namespace Cindral::Dungeon::Timelines {

// Stops the tile glitches of the world HUD and destroys their tiles; done at once.
class StepHUDTileGlitchesStop : public StepHUDWorldMark {
public:
    StepHUDTileGlitchesStop();

protected:
    bool Play(Entities::NodeHUD& world) override;
};

} // namespace Cindral::Dungeon::Timelines
