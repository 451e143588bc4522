#pragma once

#include "entities/Faction.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace Cindral::Dungeon::Entities {
class Player;
}

namespace Cindral::Config {

// The pattern of every side-aware list query: a query of the side under the one relation (no
// relation, and so every entry, without a side), the predicates in order, its result list.
template <class Query, class... Predicates>
auto RunSideQuery(const std::shared_ptr<Dungeon::Entities::Player>& side,
                  Dungeon::Entities::Faction::RELATION_TYPE relation, Predicates... predicates)
{
    Query query(side);
    if (side) query.AddConstraint(std::vector<Dungeon::Entities::Faction::RELATION_TYPE>{relation});
    (query.AddConstraint(predicates), ...);
    query.Start();
    return query.GetResult();
}

// The same list as RunSideQuery, for predicates that only read their entry (the hot queries of
// the move preview and the AI): the side's relation is tested first and the first failing test
// ends an entry's, so entries of other sides cost no predicate. A set that changed during the
// walk is queried again the full way, which removes the repeats such a walk may meet.
template <class Query, class... Predicates>
auto RunSideFilter(const std::shared_ptr<Dungeon::Entities::Player>& side,
                   Dungeon::Entities::Faction::RELATION_TYPE relation, Predicates... predicates)
{
    Query query(side);
    if (side) query.AddConstraint(std::vector<Dungeon::Entities::Faction::RELATION_TYPE>{relation});
    const auto objects = query.GetObjects();
    const auto stamp = objects.Stamp();
    std::remove_reference_t<decltype(query.GetResult())> found;
    found.reserve(std::min<std::size_t>(objects.SizeHint(), 256));
    for (auto entry : objects) {
        if (!entry) break;
        if (query.Check(entry) && (predicates(entry) && ...)) found.push_back(entry);
    }
    if (objects.EachOnce(stamp)) return found;
    (query.AddConstraint(predicates), ...);
    query.Start();
    return query.GetResult();
}

} // namespace Cindral::Config
