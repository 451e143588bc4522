/*
 * Builds the records for swarm traps, either with one point read from the trap or with one drawn
 * from a list.
 */
#include "grid/TargetNodeMitesTrapInfo.h"

#include "entities/INodeSkillable.h"

namespace Cindral::Dungeon::Grids {

TargetNodeMitesTrapInfo::TargetNodeMitesTrapInfo(Entities::INodeSkillable* source, Entities::NodeMitesTrap* target)
    : TargetInfo(source, target)
{
    // A single point: nothing to draw.
    if (target) targetRelativePoint = target->GetPosition();
}

// The base class drops the search cell, so null is passed for it here.
TargetNodeMitesTrapInfo::TargetNodeMitesTrapInfo(Entities::INodeSkillable* source, Entities::NodeMitesTrap* target,
                                                 const std::vector<glm::vec3>& relativePoints)
    : TargetInfo(source, nullptr, target, relativePoints)
{
}

TargetNodeMitesTrapInfo::~TargetNodeMitesTrapInfo() = default;

} // namespace Cindral::Dungeon::Grids
