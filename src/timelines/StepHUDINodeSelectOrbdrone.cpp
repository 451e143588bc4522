#include "timelines/StepHUDINodeSelectOrbdrone.h"

#include "entities/INode.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeSelectOrbdrone::StepHUDINodeSelectOrbdrone(Entities::INode* node)
    : StepUnitNoted("StepHUDINodeSelectOrbdrone", node),
      node(node)
{}

} // namespace Cindral::Dungeon::Timelines
