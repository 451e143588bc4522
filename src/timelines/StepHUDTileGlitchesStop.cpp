/*
 * Tells the world HUD's glitch element to stop; it takes no cells, so it ends the glitches as a
 * whole, not per cell.
 */
#include "timelines/StepHUDTileGlitchesStop.h"

#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDTileGlitches.h"

namespace Cindral::Dungeon::Timelines {

StepHUDTileGlitchesStop::StepHUDTileGlitchesStop() : StepHUDWorldMark("HUDTileGlitches") {}

bool StepHUDTileGlitchesStop::Play(Entities::NodeHUD& world)
{
    auto* glitches = HUDElementOf<UI::HUDTileGlitches>(world);
    if (!glitches) return false;
    glitches->StopGlitches();
    return true;
}

} // namespace Cindral::Dungeon::Timelines
