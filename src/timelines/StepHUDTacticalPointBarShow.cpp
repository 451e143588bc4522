/*
 * Shows the point bar on the HUD it is handed with a number fixed at construction, not read again
 * when the step plays.
 */
#include "timelines/StepHUDTacticalPointBarShow.h"

#include "entities/INodeTacticalPointCollectable.h"
#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDTacticalPointBar.h"

namespace Cindral::Dungeon::Timelines {

// A null source is accepted here and counts as 0 points.
StepHUDTacticalPointBarShow::StepHUDTacticalPointBarShow(Entities::INodeTacticalPointCollectable* collectable)
    : StepHUDINodeMark(collectable, "HUDTacticalPointBar"), tacticalPoint(collectable ? collectable->GetTacticalPoint() : 0)
{
}

bool StepHUDTacticalPointBarShow::Play(Entities::NodeHUD& hud)
{
    auto* bar = HUDElementOf<UI::HUDTacticalPointBar>(hud);
    if (!bar) return false;
    bar->Show(tacticalPoint);
    return true;
}

} // namespace Cindral::Dungeon::Timelines
