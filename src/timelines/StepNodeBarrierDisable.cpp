#include "timelines/StepNodeBarrierDisable.h"

#include "entities/NodeBarrier.h"

namespace Cindral::Dungeon::Timelines {

StepNodeBarrierDisable::StepNodeBarrierDisable(Entities::NodeBarrier* node) : StepUnitNoted("StepNodeBarrierDisable", node), node(node) {}

void StepNodeBarrierDisable::Start()
{
    StepUnitNoted::Start();
    if (Entities::NodeBarrier* shown = node.Get()) shown->Disable();
}

} // namespace Cindral::Dungeon::Timelines
