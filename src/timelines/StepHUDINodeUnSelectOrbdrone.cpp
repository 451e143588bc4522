#include "timelines/StepHUDINodeUnSelectOrbdrone.h"

#include "entities/INode.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeUnSelectOrbdrone::StepHUDINodeUnSelectOrbdrone(Entities::INode* node)
    : StepUnitNoted("StepHUDINodeUnSelectOrbdrone", node),
      node(node)
{}

} // namespace Cindral::Dungeon::Timelines
