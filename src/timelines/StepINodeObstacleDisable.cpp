/*
 * Passes false to StepINodeObstacleSwitch, whose Start and Update do the work.
 */
#include "timelines/StepINodeObstacleDisable.h"

namespace Cindral::Dungeon::Timelines {

StepINodeObstacleDisable::StepINodeObstacleDisable(Entities::INode* node) : StepINodeObstacleSwitch(node, false) {}

} // namespace Cindral::Dungeon::Timelines
