/*
 * Passes the list of cells to the world HUD's glitch element when the step plays.
 */
#include "timelines/StepHUDTileGlitchesStart.h"

#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDTileGlitches.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

// Takes over the list but not the cells: they are plain pointers and must still be valid at play
// time.
StepHUDTileGlitchesStart::StepHUDTileGlitchesStart(std::vector<Grids::GridNode*> gridNodes)
    : StepHUDWorldMark("HUDTileGlitches"), gridNodes(std::move(gridNodes))
{
}

bool StepHUDTileGlitchesStart::Play(Entities::NodeHUD& world)
{
    auto* glitches = HUDElementOf<UI::HUDTileGlitches>(world);
    if (!glitches) return false;
    glitches->StartGlitches(gridNodes);
    return true;
}

} // namespace Cindral::Dungeon::Timelines
