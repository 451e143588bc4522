#include "timelines/StepHUDINodeUnAimTarget.h"

#include "entities/INode.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeUnAimTarget::StepHUDINodeUnAimTarget(Entities::INode* node) : StepUnitNoted("StepHUDINodeUnAimTarget", node), node(node) {}

} // namespace Cindral::Dungeon::Timelines
