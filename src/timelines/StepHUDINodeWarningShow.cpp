/*
 * Play finds the HUDWarning on the unit's HUD and shows it, or returns false with nothing called
 * when there is none.
 */
#include "timelines/StepHUDINodeWarningShow.h"

#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDWarning.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeWarningShow::StepHUDINodeWarningShow(Entities::INode* node) : StepHUDINodeMark(node, "HUDWarning") {}

bool StepHUDINodeWarningShow::Play(Entities::NodeHUD& hud)
{
    auto* mark = HUDElementOf<UI::HUDWarning>(hud);
    if (!mark) return false;
    mark->Show();
    return true;
}

} // namespace Cindral::Dungeon::Timelines
