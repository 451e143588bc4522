#include "timelines/StepHUDINodeSelect.h"

#include "entities/INode.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeSelect::StepHUDINodeSelect(Entities::INode* node)
    : StepUnitNoted("StepHUDINodeSelect", node),
      node(node)
{}

} // namespace Cindral::Dungeon::Timelines
