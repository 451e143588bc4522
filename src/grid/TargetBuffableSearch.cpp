/*
 * Supplies the buff search with its two inputs: the active carriers as candidates, and for one
 * candidate the points to aim at, taken from its hit points through PointsOn.
 */
#include "grid/TargetBuffableSearch.h"

#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeUtils.h"
#include "helpers/SearchINodeBuffableFactory.h"

namespace Cindral::Dungeon::Grids {

TargetBuffableSearch::TargetBuffableSearch(Entities::INodeSkillable* source,
                                           std::shared_ptr<const ITargetResearcher> researcher)
    : TargetSearchOnlyTarget(source, std::move(researcher))
{
}

TargetBuffableSearch::~TargetBuffableSearch() = default;

// Dereferences the target without a check, so it must not be null.
std::vector<glm::vec3> TargetBuffableSearch::GetDestinationSearchPoints(Entities::INodeBuffable* target) const
{
    return PointsOn(*target, Entities::NodeUtils::GetHitPoints(*target));
}

std::vector<Entities::INodeBuffable*> TargetBuffableSearch::GetAllCandidates() const
{
    return Config::SearchINodeBuffableFactory::GetAllActive();
}

} // namespace Cindral::Dungeon::Grids
