/*
 * Builds the target records for buff carriers; the form without a source delegates to the
 * two-argument one with a null source, while the four-argument form leaves the choice of point to
 * the base class's random draw.
 */
#include "grid/TargetBuffableInfo.h"

#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"

namespace Cindral::Dungeon::Grids {

TargetBuffableInfo::TargetBuffableInfo(Entities::INodeBuffable* target) : TargetBuffableInfo(nullptr, target) {}

// A null target is accepted and leaves the offset at zero.
TargetBuffableInfo::TargetBuffableInfo(Entities::INodeSkillable* source, Entities::INodeBuffable* target)
    : TargetInfo(source, target)
{
    // A single point: nothing to draw.
    if (target) targetRelativePoint = target->GetCenterPosition();
}

TargetBuffableInfo::TargetBuffableInfo(Entities::INodeSkillable* source, GridNode* searchNode,
                                       Entities::INodeBuffable* target, const std::vector<glm::vec3>& relativePoints)
    : TargetInfo(source, searchNode, target, relativePoints)
{
}

TargetBuffableInfo::~TargetBuffableInfo() = default;

} // namespace Cindral::Dungeon::Grids
