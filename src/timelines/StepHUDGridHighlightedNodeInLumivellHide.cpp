/*
 * Clears the highlight by passing a null cell set. It asks the HUD manager directly, and a missing
 * HUD or highlight simply ends the step.
 */
#include "timelines/StepHUDGridHighlightedNodeInLumivellHide.h"

#include "entities/NodeHUD.h"
#include "ui/hud/HUDGridHighlightedNodeInLumivell.h"
#include "ui/hud/HUDManager.h"

namespace Cindral::Dungeon::Timelines {

void StepHUDGridHighlightedNodeInLumivellHide::Start()
{
    Entities::NodeHUD* world = UI::HUDManager::HUDWorld();
    auto* grid = world ? world->GetHud<UI::HUDGridHighlightedNodeInLumivell>() : nullptr;
    if (grid) grid->Show(nullptr);
}

} // namespace Cindral::Dungeon::Timelines
