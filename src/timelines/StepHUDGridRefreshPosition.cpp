/*
 * Passes one cell to each grid highlight found on the world HUD; a null cell or missing HUD leaves
 * them untouched.
 */
#include "timelines/StepHUDGridRefreshPosition.h"

#include "entities/NodeHUD.h"
#include "ui/hud/IHUDGrid.h"

namespace Cindral::Dungeon::Timelines {

void StepHUDGridRefreshPosition::Start()
{
    Entities::NodeHUD* world = WorldHud();
    if (!world || !gridNode) return;
    for (UI::IHUDGrid* grid : world->GetHuds<UI::IHUDGrid>()) grid->RefreshPosition(gridNode);
}

} // namespace Cindral::Dungeon::Timelines
