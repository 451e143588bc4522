#include "grid/TargetBuffableSearch.h"

#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeUtils.h"
#include "helpers/SearchINodeBuffableFactory.h"
#include "helpers/SearchINodeSkillableConstraints.h"

namespace Cindral::Dungeon::Grids {

TargetBuffableSearch::TargetBuffableSearch(Entities::INodeSkillable* source,
                                           std::shared_ptr<const ITargetResearcher> researcher)
    : TargetSearch(source, std::move(researcher))
{
}

TargetBuffableSearch::~TargetBuffableSearch() = default;

TargetBuffableSearch& TargetBuffableSearch::SetOnlyTarget(Entities::INodeBuffable* target)
{
    onlyTarget = target;
    return *this;
}

bool TargetBuffableSearch::AllowMovementWhenCover() const
{
    return TargetSearchBase::AllowMovementWhenCover() && Config::SearchINodeSkillableConstraints::CanMove(Source());
}

std::vector<glm::vec3> TargetBuffableSearch::GetDestinationSearchPoints(Entities::INodeBuffable* target) const
{
    return PointsOn(*target, Entities::NodeUtils::GetHitPoints(*target));
}

std::vector<Entities::INodeBuffable*> TargetBuffableSearch::GetSearchableElements() const
{
    if (onlyTarget) return {onlyTarget};
    return Config::SearchINodeBuffableFactory::GetAllActive();
}

std::shared_ptr<TargetBuffableInfo> TargetBuffableSearch::CreateInfo(GridNode* searchNode,
                                                                     Entities::INodeBuffable* target,
                                                                     const std::vector<glm::vec3>& relativePoints)
{
    auto info = std::make_shared<TargetBuffableInfo>(Source(), searchNode, target, relativePoints);
    info->SetResearcher(GetResearcher());
    return info;
}

} // namespace Cindral::Dungeon::Grids
