/*
 * Builds the target records for map objects: two forms take one point from the object itself, the
 * first by delegating with a null source, and the third has the base class draw one from a given
 * list.
 */
#include "grid/TargetInteractiveInfo.h"

#include "entities/INodeInteractive.h"
#include "entities/INodeSkillable.h"

namespace Cindral::Dungeon::Grids {

TargetInteractiveInfo::TargetInteractiveInfo(Entities::INodeInteractive* target) : TargetInteractiveInfo(nullptr, target) {}

// With a null target the offset stays zero.
TargetInteractiveInfo::TargetInteractiveInfo(Entities::INodeSkillable* source, Entities::INodeInteractive* target)
    : TargetInfo(source, target)
{
    // A single point: nothing to draw.
    if (target) targetRelativePoint = target->GetCenterPosition();
}

TargetInteractiveInfo::TargetInteractiveInfo(Entities::INodeSkillable* source, GridNode* searchNode,
                                       Entities::INodeInteractive* target, const std::vector<glm::vec3>& relativePoints)
    : TargetInfo(source, searchNode, target, relativePoints)
{
}

TargetInteractiveInfo::~TargetInteractiveInfo() = default;

} // namespace Cindral::Dungeon::Grids
