#include "timelines/StepNodeVexilTurretCrossDestroy.h"

#include "entities/NodeVexilTurretCross.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilTurretCrossDestroy::StepNodeVexilTurretCrossDestroy(Entities::NodeVexilTurretCross* node) : StepUnitNoted("StepNodeVexilTurretCrossDestroy", node), node(node) {}

} // namespace Cindral::Dungeon::Timelines
