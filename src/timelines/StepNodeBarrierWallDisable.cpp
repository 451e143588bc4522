#include "timelines/StepNodeBarrierWallDisable.h"

#include "entities/NodeBarrierWall.h"

namespace Cindral::Dungeon::Timelines {

StepNodeBarrierWallDisable::StepNodeBarrierWallDisable(Entities::NodeBarrierWall* node) : StepUnitNoted("StepNodeBarrierWallDisable", node), node(node) {}

void StepNodeBarrierWallDisable::Start()
{
    StepUnitNoted::Start();
    if (Entities::NodeBarrierWall* shown = node.Get()) shown->Disable();
}

} // namespace Cindral::Dungeon::Timelines
