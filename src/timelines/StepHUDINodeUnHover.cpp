/*
 * Play finds the HUDHoverable on the unit's HUD and calls UnHover; false tells the base that none
 * was found.
 */
#include "timelines/StepHUDINodeUnHover.h"

#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDHoverable.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeUnHover::StepHUDINodeUnHover(Entities::INode* node) : StepHUDINodeMark(node, "HUDHoverable") {}

bool StepHUDINodeUnHover::Play(Entities::NodeHUD& hud)
{
    auto* mark = HUDElementOf<UI::HUDHoverable>(hud);
    if (!mark) return false;
    mark->UnHover();
    return true;
}

} // namespace Cindral::Dungeon::Timelines
