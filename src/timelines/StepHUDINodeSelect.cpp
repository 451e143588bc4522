/*
 * Shows the selection mark on a unit's HUD; the base finds the HUD and calls Play, which only has
 * to look up the mark.
 */
#include "timelines/StepHUDINodeSelect.h"

#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDSelectable.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeSelect::StepHUDINodeSelect(Entities::INode* node) : StepHUDINodeMark(node, "HUDSelectable") {}

bool StepHUDINodeSelect::Play(Entities::NodeHUD& hud)
{
    auto* mark = HUDElementOf<UI::HUDSelectable>(hud);
    // False makes the base report the missing HUDSelectable.
    if (!mark) return false;
    mark->Show();
    return true;
}

} // namespace Cindral::Dungeon::Timelines
