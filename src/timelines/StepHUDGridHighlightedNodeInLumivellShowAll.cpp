/*
 * Lights the whole data-net highlight of the world HUD; the step holds no cells, only the
 * callback, and leaves the choice of cells to the highlight.
 */
#include "timelines/StepHUDGridHighlightedNodeInLumivellShowAll.h"

#include "entities/NodeHUD.h"
#include "ui/hud/HUDGridHighlightedNodeInLumivell.h"
#include "ui/hud/HUDHighlightedNodeInLumivell.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDGridHighlightedNodeInLumivellShowAll::StepHUDGridHighlightedNodeInLumivellShowAll(OnNodeShown onNodeShown)
    : onNodeShown(std::move(onNodeShown))
{
}

void StepHUDGridHighlightedNodeInLumivellShowAll::Start()
{
    Entities::NodeHUD* world = WorldHud();
    if (!world) return;
    auto* grid = world->GetHud<UI::HUDGridHighlightedNodeInLumivell>();
    if (!grid) {
        Missing("data-net highlight of the world HUD");
        return;
    }
    // An omitted callback arrives here as an empty std::function, which would throw if it were
    // called unchecked.
    grid->ShowAll(onNodeShown);
}

} // namespace Cindral::Dungeon::Timelines
