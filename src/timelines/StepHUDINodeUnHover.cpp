#include "timelines/StepHUDINodeUnHover.h"

#include "entities/INode.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeUnHover::StepHUDINodeUnHover(Entities::INode* node)
    : StepUnitNoted("StepHUDINodeUnHover", node),
      node(node)
{}

} // namespace Cindral::Dungeon::Timelines
