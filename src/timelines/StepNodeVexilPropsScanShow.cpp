/*
 * Finds the decoration's scan mark through the shared ScanMark lookup and shows it for that
 * decoration, with the `enabled` value fixed when the step was built.
 */
#include "timelines/StepNodeVexilPropsScanShow.h"

#include "entities/NodeVexilProps.h"
#include "timelines/VexilPropsScanMark.h"
#include "ui/hud/HUDNodeVexilPropsScan.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilPropsScanShow::StepNodeVexilPropsScanShow(Entities::NodeVexilProps* prop, bool enabled) : prop(prop), enabled(enabled)
{
    SetInstant();
}

void StepNodeVexilPropsScanShow::Start()
{
    Entities::NodeVexilProps* live = prop.Get();
    // The step's name goes along to identify the caller to the lookup.
    if (UI::HUDNodeVexilPropsScan* mark = ScanMark("StepNodeVexilPropsScanShow", live)) mark->Show(live, enabled);
}

} // namespace Cindral::Dungeon::Timelines
