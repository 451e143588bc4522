#include "timelines/StepNodeVexilPropsScanShow.h"

#include "entities/NodeVexilProps.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilPropsScanShow::StepNodeVexilPropsScanShow(Entities::NodeVexilProps* prop, bool enabled)
    : StepUnitNoted(std::string("StepNodeVexilPropsScanShow ") + (enabled ? "enabled" : "disabled"), prop), prop(prop),
      enabled(enabled)
{
}

} // namespace Cindral::Dungeon::Timelines
