#include "timelines/StepHUDINodeUnSelect.h"

#include "entities/INode.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeUnSelect::StepHUDINodeUnSelect(Entities::INode* node) : StepUnitNoted("StepHUDINodeUnSelect", node), node(node) {}

} // namespace Cindral::Dungeon::Timelines
