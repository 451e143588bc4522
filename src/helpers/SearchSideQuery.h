#pragma once

#include "entities/Faction.h"

#include <memory>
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

} // namespace Cindral::Config
