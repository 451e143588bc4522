/*
 * Goes from the world HUD to its cover icons and hides them; icons that are not found are reported
 * as missing.
 */
#include "timelines/StepHUDCoverHide.h"

#include "entities/NodeHUD.h"
#include "ui/hud/HUDCover.h"

namespace Cindral::Dungeon::Timelines {

void StepHUDCoverHide::Start()
{
    Entities::NodeHUD* world = WorldHud();
    if (!world) return;
    UI::HUDCover* cover = world->GetHud<UI::HUDCover>();
    if (!cover) {
        Missing("cover icons of the world HUD");
        return;
    }
    cover->Hide();
}

} // namespace Cindral::Dungeon::Timelines
