#include "timelines/StepHUDINodeHover.h"

#include "entities/INode.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeHover::StepHUDINodeHover(Entities::INode* node)
    : StepUnitNoted("StepHUDINodeHover", node),
      node(node)
{}

} // namespace Cindral::Dungeon::Timelines
