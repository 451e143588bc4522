#include "timelines/StepNodeBarrierEnable.h"

#include "entities/NodeBarrier.h"

namespace Cindral::Dungeon::Timelines {

StepNodeBarrierEnable::StepNodeBarrierEnable(Entities::NodeBarrier* node) : StepUnitNoted("StepNodeBarrierEnable", node), node(node) {}

void StepNodeBarrierEnable::Start()
{
    StepUnitNoted::Start();
    if (Entities::NodeBarrier* shown = node.Get()) shown->Enable();
}

} // namespace Cindral::Dungeon::Timelines
