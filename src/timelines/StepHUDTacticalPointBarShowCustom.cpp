/*
 * Passes the caller's number unchanged to the point bar of the HUD it is handed; the unit only
 * selects the HUD and its points are never read here.
 */
#include "timelines/StepHUDTacticalPointBarShowCustom.h"

#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDTacticalPointBar.h"

namespace Cindral::Dungeon::Timelines {

StepHUDTacticalPointBarShowCustom::StepHUDTacticalPointBarShowCustom(Entities::INode* node, int value)
    : StepHUDINodeMark(node, "HUDTacticalPointBar"), value(value)
{
}

bool StepHUDTacticalPointBarShowCustom::Play(Entities::NodeHUD& hud)
{
    auto* bar = HUDElementOf<UI::HUDTacticalPointBar>(hud);
    if (!bar) return false;
    bar->Show(value);
    return true;
}

} // namespace Cindral::Dungeon::Timelines
