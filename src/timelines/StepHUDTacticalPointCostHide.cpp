/*
 * Hides the cost mark whose rank is the current `index`, so a SetIndex call counts only if made
 * before the step starts.
 */
#include "timelines/StepHUDTacticalPointCostHide.h"

#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDTacticalPointCost.h"

namespace Cindral::Dungeon::Timelines {

StepHUDTacticalPointCostHide::StepHUDTacticalPointCostHide(int index) : StepHUDWorldMark("HUDTacticalPointCost", index) {}

bool StepHUDTacticalPointCostHide::Play(Entities::NodeHUD& world)
{
    auto* cost = HUDElementOf<UI::HUDTacticalPointCost>(world, index);
    if (!cost) return false;
    cost->Hide();
    return true;
}

} // namespace Cindral::Dungeon::Timelines
