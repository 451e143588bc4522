#include "timelines/StepNodeVexilPropsScan.h"

#include "entities/NodeVexilProps.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilPropsScan::StepNodeVexilPropsScan(Entities::NodeVexilProps* node) : StepUnitNoted("StepNodeVexilPropsScan", node), node(node) {}

} // namespace Cindral::Dungeon::Timelines
