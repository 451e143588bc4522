#include "timelines/StepNodeBarrierEnable.h"

#include "entities/NodeBarrier.h"

namespace Cindral::Dungeon::Timelines {

StepNodeBarrierEnable::StepNodeBarrierEnable(Entities::NodeBarrier* node) : StepUnitNoted("StepNodeBarrierEnable", node) {}

} // namespace Cindral::Dungeon::Timelines
