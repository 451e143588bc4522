#include "timelines/StepHUDINodeWarningHide.h"

#include "entities/INode.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeWarningHide::StepHUDINodeWarningHide(Entities::INode* node) : StepUnitNoted("StepHUDINodeWarningHide", node), node(node) {}

} // namespace Cindral::Dungeon::Timelines
