#include "timelines/StepNodeVexilPropsScanShow.h"

#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsModel.h"
#include "platform/core/Log.h"
#include "timelines/VexilPropsScanMark.h"
#include "ui/hud/HUDNodeVexilPropsScan.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilPropsScanShow::StepNodeVexilPropsScanShow(Entities::NodeVexilProps* prop, bool enabled)
    : StepUnitNoted(std::string("StepNodeVexilPropsScanShow ") + (enabled ? "enabled" : "disabled"), prop), prop(prop),
      enabled(enabled), live(prop)
{
}

void StepNodeVexilPropsScanShow::Start()
{
    StepUnitNoted::Start();
    if (UI::HUDNodeVexilPropsScan* mark = ScanMark("StepNodeVexilPropsScanShow", live.Get())) mark->Show(live.Get(), enabled);
}

} // namespace Cindral::Dungeon::Timelines
