#include "grid/TargetInteractiveSearch.h"

#include "entities/INodeInteractive.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeUtils.h"
#include "helpers/SearchINodeInteractiveFactory.h"
#include "helpers/SearchINodeSkillableConstraints.h"

namespace Cindral::Dungeon::Grids {

TargetInteractiveSearch::TargetInteractiveSearch(Entities::INodeSkillable* source,
                                           std::shared_ptr<const ITargetResearcher> researcher)
    : TargetSearch(source, std::move(researcher))
{
}

TargetInteractiveSearch::~TargetInteractiveSearch() = default;

TargetInteractiveSearch& TargetInteractiveSearch::SetOnlyTarget(Entities::INodeInteractive* target)
{
    onlyTarget = target;
    return *this;
}

bool TargetInteractiveSearch::AllowMovementWhenCover() const
{
    return TargetSearchBase::AllowMovementWhenCover() && Config::SearchINodeSkillableConstraints::CanMove(Source());
}

std::vector<glm::vec3> TargetInteractiveSearch::GetDestinationSearchPoints(Entities::INodeInteractive* target) const
{
    return PointsOn(*target, Entities::NodeUtils::GetHitPoints(*target));
}

std::vector<Entities::INodeInteractive*> TargetInteractiveSearch::GetSearchableElements() const
{
    if (onlyTarget) return {onlyTarget};
    return Config::SearchINodeInteractiveFactory::GetAll();
}

std::shared_ptr<TargetInteractiveInfo> TargetInteractiveSearch::CreateInfo(GridNode* searchNode,
                                                                     Entities::INodeInteractive* target,
                                                                     const std::vector<glm::vec3>& relativePoints)
{
    auto info = std::make_shared<TargetInteractiveInfo>(Source(), searchNode, target, relativePoints);
    info->SetResearcher(GetResearcher());
    return info;
}

} // namespace Cindral::Dungeon::Grids
