#include "timelines/StepNodeVexilPropsScanHide.h"

#include "entities/NodeVexilProps.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilPropsScanHide::StepNodeVexilPropsScanHide(Entities::NodeVexilProps* prop)
    : StepUnitNoted("StepNodeVexilPropsScanHide", prop), prop(prop)
{
}

} // namespace Cindral::Dungeon::Timelines
