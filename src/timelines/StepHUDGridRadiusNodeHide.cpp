/*
 * Clears the range highlight with a null cell set; the stored cells play no part, and a missing
 * HUD or highlight ends it quietly.
 */
#include "timelines/StepHUDGridRadiusNodeHide.h"

#include "entities/NodeHUD.h"
#include "ui/hud/HUDGridRadiusNode.h"
#include "ui/hud/HUDManager.h"

namespace Cindral::Dungeon::Timelines {

void StepHUDGridRadiusNodeHide::Start()
{
    Entities::NodeHUD* world = UI::HUDManager::HUDWorld();
    if (UI::HUDGridRadiusNode* grid = world ? world->GetHud<UI::HUDGridRadiusNode>() : nullptr) grid->Show(nullptr);
}

} // namespace Cindral::Dungeon::Timelines
