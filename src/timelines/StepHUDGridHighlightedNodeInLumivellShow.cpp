/*
 * Hands the stored cells and callback to the data-net highlight of the world HUD, reporting the
 * highlight if the HUD lacks it.
 */
#include "timelines/StepHUDGridHighlightedNodeInLumivellShow.h"

#include "entities/NodeHUD.h"
#include "ui/hud/HUDGridHighlightedNodeInLumivell.h"
#include "ui/hud/HUDHighlightedNodeInLumivell.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDGridHighlightedNodeInLumivellShow::StepHUDGridHighlightedNodeInLumivellShow(Cells gridNodes, OnNodeShown onNodeShown)
    : gridNodes(std::move(gridNodes)), onNodeShown(std::move(onNodeShown))
{
}

void StepHUDGridHighlightedNodeInLumivellShow::Start()
{
    Entities::NodeHUD* world = WorldHud();
    if (!world) return;
    auto* grid = world->GetHud<UI::HUDGridHighlightedNodeInLumivell>();
    if (!grid) {
        Missing("data-net highlight of the world HUD");
        return;
    }
    // The address of the step's own set is never null, which matters because null is what the hide
    // step passes to clear.
    grid->Show(&gridNodes, onNodeShown);
}

} // namespace Cindral::Dungeon::Timelines
