/*
 * Looks up the point bar on the HUD it is handed and hides it, answering false when that HUD has
 * no such bar.
 */
#include "timelines/StepHUDTacticalPointBarHide.h"

#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDTacticalPointBar.h"

namespace Cindral::Dungeon::Timelines {

StepHUDTacticalPointBarHide::StepHUDTacticalPointBarHide(Entities::INode* node) : StepHUDINodeMark(node, "HUDTacticalPointBar") {}

bool StepHUDTacticalPointBarHide::Play(Entities::NodeHUD& hud)
{
    auto* bar = HUDElementOf<UI::HUDTacticalPointBar>(hud);
    if (!bar) return false;
    bar->Hide();
    return true;
}

} // namespace Cindral::Dungeon::Timelines
