#include "timelines/StepNodeAshbaradPillarDestroy.h"

#include "entities/NodeAshbaradPillar.h"

namespace Cindral::Dungeon::Timelines {

StepNodeAshbaradPillarDestroy::StepNodeAshbaradPillarDestroy(Entities::NodeAshbaradPillar* node) : StepUnitNoted("StepNodeAshbaradPillarDestroy", node), node(node) {}

} // namespace Cindral::Dungeon::Timelines
