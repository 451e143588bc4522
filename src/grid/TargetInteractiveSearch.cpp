/*
 * Tells the search which map objects to consider and where each can be aimed at; candidates come
 * straight from the factory, with no filter applied here.
 */
#include "grid/TargetInteractiveSearch.h"

#include "entities/INodeInteractive.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeUtils.h"
#include "helpers/SearchINodeInteractiveFactory.h"

namespace Cindral::Dungeon::Grids {

TargetInteractiveSearch::TargetInteractiveSearch(Entities::INodeSkillable* source,
                                           std::shared_ptr<const ITargetResearcher> researcher)
    : TargetSearchOnlyTarget(source, std::move(researcher))
{
}

TargetInteractiveSearch::~TargetInteractiveSearch() = default;

// The target is dereferenced both for its hit points and for PointsOn, so callers must pass a real
// object.
std::vector<glm::vec3> TargetInteractiveSearch::GetDestinationSearchPoints(Entities::INodeInteractive* target) const
{
    return PointsOn(*target, Entities::NodeUtils::GetHitPoints(*target));
}

std::vector<Entities::INodeInteractive*> TargetInteractiveSearch::GetAllCandidates() const
{
    return Config::SearchINodeInteractiveFactory::GetAll();
}

} // namespace Cindral::Dungeon::Grids
