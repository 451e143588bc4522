#include "timelines/StepNodeHudDisable.h"

#include "entities/Node.h"

namespace Cindral::Dungeon::Timelines {

StepNodeHudDisable::StepNodeHudDisable(Entities::Node* node) : StepUnitNoted("StepNodeHudDisable", node) {}

} // namespace Cindral::Dungeon::Timelines
