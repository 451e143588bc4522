/*
 * Builds lists of tactical point sources, from the whole registry or from what a search for one
 * collector finds. Passing serves the filtered registry lists: it takes the copy from GetAll and
 * removes what fails a predicate. The overload with a collector runs a grid search instead, then
 * applies the same CanBeCollected test to its hits.
 */
#include "helpers/SearchINodeTacticalPointCollectableFactory.h"

#include "entities/INodeHacker.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "grid/ITargetResearcher.h"
#include "grid/TargetTacticalPointCollectableSearch.h"
#include "helpers/Search.h"
#include "helpers/SearchINodeHackerConstraints.h"
#include "helpers/SearchINodeTacticalPointCollectableConstraints.h"

namespace Cindral::Config {

namespace {

using Constraints = SearchINodeTacticalPointCollectableConstraints;

template <class Predicate>
SearchINodeTacticalPointCollectableFactory::Collectables Passing(Predicate predicate)
{
    auto found = SearchINodeTacticalPointCollectableFactory::GetAll();
    // Works on the copy, so the registry is untouched and its order is kept.
    std::erase_if(found, [predicate](Dungeon::Entities::INodeTacticalPointCollectable* entry) { return !predicate(entry); });
    return found;
}

} // namespace

SearchINodeTacticalPointCollectableFactory::Collectables SearchINodeTacticalPointCollectableFactory::GetAll()
{
    return Search::INodeTacticalPointCollectables.GetAll().ToList();
}

SearchINodeTacticalPointCollectableFactory::Collectables SearchINodeTacticalPointCollectableFactory::GetAllCollectable()
{
    return Passing(&Constraints::CanBeCollected);
}

SearchINodeTacticalPointCollectableFactory::Collectables SearchINodeTacticalPointCollectableFactory::GetAllCollectable(
    Dungeon::Entities::INodeHacker* collector, Dungeon::Grids::GridNode* origin)
{
    Collectables found;
    // CanCollect is also false for a null collector, which is why the collector can be
    // dereferenced below.
    if (!SearchINodeHackerConstraints::CanCollect(collector)) return found;
    Dungeon::Grids::TargetTacticalPointCollectableSearch search(collector, collector->GetTargetResearcher());
    // The origin has to be set before SearchTarget runs; a null one leaves the search's own
    // starting point.
    if (origin) search.SetOrigin(origin);
    search.SearchTarget(false);
    for (const auto& result : search.GetTargets()) {
        // A null target is dropped too, since CanBeCollected is false for it.
        if (result && Constraints::CanBeCollected(result->GetTarget())) found.push_back(result->GetTarget());
    }
    return found;
}

SearchINodeTacticalPointCollectableFactory::Collectables SearchINodeTacticalPointCollectableFactory::GetAllProps()
{
    return Passing(&Constraints::IsProps);
}

// An entry cannot be both here and in GetAllProps at the same moment: one needs it active, the
// other not.
SearchINodeTacticalPointCollectableFactory::Collectables SearchINodeTacticalPointCollectableFactory::GetAllDeactiveProps()
{
    return Passing(&Constraints::IsDeactiveProps);
}

} // namespace Cindral::Config
