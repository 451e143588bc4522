#include "timelines/StepNodeBarrierWallDisable.h"

#include "entities/NodeBarrierWall.h"

namespace Cindral::Dungeon::Timelines {

StepNodeBarrierWallDisable::StepNodeBarrierWallDisable(Entities::NodeBarrierWall* node) : StepUnitNoted("StepNodeBarrierWallDisable", node) {}

} // namespace Cindral::Dungeon::Timelines
