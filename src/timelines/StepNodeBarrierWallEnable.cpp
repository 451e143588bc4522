#include "timelines/StepNodeBarrierWallEnable.h"

#include "entities/NodeBarrierWall.h"

namespace Cindral::Dungeon::Timelines {

StepNodeBarrierWallEnable::StepNodeBarrierWallEnable(Entities::NodeBarrierWall* node) : StepUnitNoted("StepNodeBarrierWallEnable", node), node(node) {}

void StepNodeBarrierWallEnable::Start()
{
    StepUnitNoted::Start();
    if (Entities::NodeBarrierWall* shown = node.Get()) shown->Enable();
}

} // namespace Cindral::Dungeon::Timelines
