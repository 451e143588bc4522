#include "timelines/StepNodeGeneratorDestroy.h"

#include "entities/NodeGenerator.h"

namespace Cindral::Dungeon::Timelines {

StepNodeGeneratorDestroy::StepNodeGeneratorDestroy(Entities::NodeGenerator* node) : StepUnitNoted("StepNodeGeneratorDestroy", node), node(node) {}

} // namespace Cindral::Dungeon::Timelines
