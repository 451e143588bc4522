/*
 * Play finds the HUDSelectable on the unit's HUD and hides it; false tells the base that there was
 * none.
 */
#include "timelines/StepHUDINodeUnSelect.h"

#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDSelectable.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeUnSelect::StepHUDINodeUnSelect(Entities::INode* node) : StepHUDINodeMark(node, "HUDSelectable") {}

bool StepHUDINodeUnSelect::Play(Entities::NodeHUD& hud)
{
    auto* mark = HUDElementOf<UI::HUDSelectable>(hud);
    if (!mark) return false;
    mark->Hide();
    return true;
}

} // namespace Cindral::Dungeon::Timelines
