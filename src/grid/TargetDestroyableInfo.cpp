#include "grid/TargetDestroyableInfo.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetSearch.h"

namespace Cindral::Dungeon::Grids {

// Here: the two constructions the searches make; the damages, skill and item come with the
// hit work.

TargetDestroyableInfo::TargetDestroyableInfo(Entities::INodeSkillable* source, Entities::INodeDestroyable* target)
    : TargetInfo(source, target)
{
}

TargetDestroyableInfo::TargetDestroyableInfo(Entities::INodeSkillable* source, GridNode* searchNode,
                                             Entities::INodeDestroyable* target,
                                             const std::vector<glm::vec3>& relativePoints)
    : TargetInfo(source, searchNode, target, relativePoints)
{
    // The default hit point wins over the drawn one, which is still drawn.
    if (const auto* point = target ? target->GetDefaultHitPoint() : nullptr) {
        targetRelativePoint = TargetSearchBase::OffsetFromObject(*target, point);
    }
}

TargetDestroyableInfo::~TargetDestroyableInfo() = default;

} // namespace Cindral::Dungeon::Grids
