/*
 * Play finds the HUDWarning on the unit's HUD and hides it, or returns false with nothing called
 * when there is none.
 */
#include "timelines/StepHUDINodeWarningHide.h"

#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDWarning.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeWarningHide::StepHUDINodeWarningHide(Entities::INode* node) : StepHUDINodeMark(node, "HUDWarning") {}

bool StepHUDINodeWarningHide::Play(Entities::NodeHUD& hud)
{
    auto* mark = HUDElementOf<UI::HUDWarning>(hud);
    if (!mark) return false;
    mark->Hide();
    return true;
}

} // namespace Cindral::Dungeon::Timelines
