/*
 * Passes true to StepINodeObstacleSwitch, whose Start and Update do the work.
 */
#include "timelines/StepINodeObstacleEnable.h"

namespace Cindral::Dungeon::Timelines {

StepINodeObstacleEnable::StepINodeObstacleEnable(Entities::INode* node) : StepINodeObstacleSwitch(node, true) {}

} // namespace Cindral::Dungeon::Timelines
