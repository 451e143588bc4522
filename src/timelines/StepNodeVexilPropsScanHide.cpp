/*
 * Finds the decoration's scan mark through the shared ScanMark lookup and hides it.
 */
#include "timelines/StepNodeVexilPropsScanHide.h"

#include "entities/NodeVexilProps.h"
#include "timelines/VexilPropsScanMark.h"
#include "ui/hud/HUDNodeVexilPropsScan.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilPropsScanHide::StepNodeVexilPropsScanHide(Entities::NodeVexilProps* prop) : prop(prop)
{
    SetInstant();
}

void StepNodeVexilPropsScanHide::Start()
{
    Entities::NodeVexilProps* live = prop.Get();
    // A decoration that is gone is passed on as null; Hide runs only if a mark comes back.
    if (UI::HUDNodeVexilPropsScan* mark = ScanMark("StepNodeVexilPropsScanHide", live)) mark->Hide();
}

} // namespace Cindral::Dungeon::Timelines
