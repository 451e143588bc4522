/*
 * Play hides the HUDMoveOpportunity at the inherited index, which SetIndex changes; false means
 * the world HUD has none at that index.
 */
#include "timelines/StepHUDMoveOpportunityHide.h"

#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDMoveOpportunity.h"

namespace Cindral::Dungeon::Timelines {

StepHUDMoveOpportunityHide::StepHUDMoveOpportunityHide() : StepHUDWorldMark("HUDMoveOpportunity") {}

bool StepHUDMoveOpportunityHide::Play(Entities::NodeHUD& world)
{
    auto* mark = HUDElementOf<UI::HUDMoveOpportunity>(world, index);
    if (!mark) return false;
    mark->Hide();
    return true;
}

} // namespace Cindral::Dungeon::Timelines
