#include "timelines/StepNodeVexilPropsScanHide.h"

#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsModel.h"
#include "platform/core/Log.h"
#include "timelines/VexilPropsScanMark.h"
#include "ui/hud/HUDNodeVexilPropsScan.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilPropsScanHide::StepNodeVexilPropsScanHide(Entities::NodeVexilProps* prop)
    : StepUnitNoted("StepNodeVexilPropsScanHide", prop), prop(prop), live(prop)
{
}

void StepNodeVexilPropsScanHide::Start()
{
    StepUnitNoted::Start();
    if (UI::HUDNodeVexilPropsScan* mark = ScanMark("StepNodeVexilPropsScanHide", live.Get())) mark->Hide();
}

} // namespace Cindral::Dungeon::Timelines
