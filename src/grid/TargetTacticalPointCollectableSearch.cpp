/*
 * Sets up a search around its source, supplies the candidates and their points, and wraps each
 * target handed to CreateInfo in a result carrying the search's rule.
 */
#include "grid/TargetTacticalPointCollectableSearch.h"

#include "helpers/SearchINodeTacticalPointCollectableFactory.h"

namespace Cindral::Dungeon::Grids {

TargetTacticalPointCollectableSearch::TargetTacticalPointCollectableSearch(
    Entities::INodeHacker* source, std::shared_ptr<const ITargetResearcher> researcher)
    : TargetSearch(source, std::move(researcher))
{
    // Runs for a null source too, as the cast then gives null; only the look-at position below
    // needs a real source.
    SetOrigin(static_cast<const Entities::INode*>(source));
    if (source) SetLookAt(source->GetCenterPosition());
}

TargetTacticalPointCollectableSearch::~TargetTacticalPointCollectableSearch() = default;

std::vector<glm::vec3> TargetTacticalPointCollectableSearch::GetDestinationSearchPoints(
    Entities::INodeTacticalPointCollectable* target) const
{
    // The target is dereferenced unchecked, so callers must pass a non-null one.
    return PointsOn(*target, target->GetHitPoints());
}

std::vector<Entities::INodeTacticalPointCollectable*> TargetTacticalPointCollectableSearch::GetSearchableElements() const
{
    return Config::SearchINodeTacticalPointCollectableFactory::GetAllCollectable();
}

std::shared_ptr<TargetTacticalPointCollectableInfo> TargetTacticalPointCollectableSearch::CreateInfo(
    GridNode*, Entities::INodeTacticalPointCollectable* target, const std::vector<glm::vec3>& relativePoints)
{
    auto info = std::make_shared<TargetTacticalPointCollectableInfo>(Source(), target, relativePoints);
    // The result's constructor takes no researcher, so it is attached before the result is
    // returned.
    info->SetResearcher(GetResearcher());
    return info;
}

} // namespace Cindral::Dungeon::Grids
