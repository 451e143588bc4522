#include "timelines/StepNodeVexilTurretDestroy.h"

#include "entities/NodeVexilTurret.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilTurretDestroy::StepNodeVexilTurretDestroy(Entities::NodeVexilTurret* node) : StepUnitNoted("StepNodeVexilTurretDestroy", node), node(node) {}

} // namespace Cindral::Dungeon::Timelines
