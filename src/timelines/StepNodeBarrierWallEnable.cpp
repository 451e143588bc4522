#include "timelines/StepNodeBarrierWallEnable.h"

#include "entities/NodeBarrierWall.h"

namespace Cindral::Dungeon::Timelines {

StepNodeBarrierWallEnable::StepNodeBarrierWallEnable(Entities::NodeBarrierWall* node) : StepUnitNoted("StepNodeBarrierWallEnable", node) {}

} // namespace Cindral::Dungeon::Timelines
