#include "timelines/StepNodeVexilPropsDisable.h"

#include "entities/NodeVexilProps.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilPropsDisable::StepNodeVexilPropsDisable(Entities::NodeVexilProps* node) : StepUnitNoted("StepNodeVexilPropsDisable", node), node(node) {}

} // namespace Cindral::Dungeon::Timelines
