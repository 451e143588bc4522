/*
 * Builds the step from a unit pointer, which goes to the base together with the step's name and is
 * kept for GetNode.
 */
#include "timelines/StepHUDINodeDestroyableReanimateHide.h"

#include "entities/INodeDestroyable.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableReanimateHide::StepHUDINodeDestroyableReanimateHide(Entities::INodeDestroyable* node) : StepUnitNoted("StepHUDINodeDestroyableReanimateHide", node), node(node) {}

} // namespace Cindral::Dungeon::Timelines
