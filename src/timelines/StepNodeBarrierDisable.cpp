#include "timelines/StepNodeBarrierDisable.h"

#include "entities/NodeBarrier.h"

namespace Cindral::Dungeon::Timelines {

StepNodeBarrierDisable::StepNodeBarrierDisable(Entities::NodeBarrier* node) : StepUnitNoted("StepNodeBarrierDisable", node) {}

} // namespace Cindral::Dungeon::Timelines
