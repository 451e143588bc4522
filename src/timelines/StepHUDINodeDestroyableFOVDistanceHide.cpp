#include "timelines/StepHUDINodeDestroyableFOVDistanceHide.h"

#include "entities/INodeDestroyable.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableFOVDistanceHide::StepHUDINodeDestroyableFOVDistanceHide(Entities::INodeDestroyable* node) : StepUnitNoted("StepHUDINodeDestroyableFOVDistanceHide", node), node(node) {}

} // namespace Cindral::Dungeon::Timelines
