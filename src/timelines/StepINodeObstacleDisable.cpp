#include "timelines/StepINodeObstacleDisable.h"

#include "entities/INodeDestroyable.h"

namespace Cindral::Dungeon::Timelines {

StepINodeObstacleDisable::StepINodeObstacleDisable(Entities::INodeDestroyable* unit) : StepUnitNoted("StepINodeObstacleDisable", unit), unit(unit) {}

} // namespace Cindral::Dungeon::Timelines
