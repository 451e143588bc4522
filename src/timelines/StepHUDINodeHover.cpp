/*
 * Triggers the hover mark on a unit's HUD; the base finds the HUD and calls Play, which only has
 * to look up the mark.
 */
#include "timelines/StepHUDINodeHover.h"

#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDHoverable.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeHover::StepHUDINodeHover(Entities::INode* node) : StepHUDINodeMark(node, "HUDHoverable") {}

bool StepHUDINodeHover::Play(Entities::NodeHUD& hud)
{
    auto* mark = HUDElementOf<UI::HUDHoverable>(hud);
    // False makes the base report the missing HUDHoverable.
    if (!mark) return false;
    mark->Hover();
    return true;
}

} // namespace Cindral::Dungeon::Timelines
