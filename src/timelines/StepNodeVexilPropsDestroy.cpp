#include "timelines/StepNodeVexilPropsDestroy.h"

#include "entities/NodeVexilProps.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilPropsDestroy::StepNodeVexilPropsDestroy(Entities::NodeVexilProps* node) : StepUnitNoted("StepNodeVexilPropsDestroy", node), node(node) {}

} // namespace Cindral::Dungeon::Timelines
