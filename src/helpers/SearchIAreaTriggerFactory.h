#pragma once

#include "helpers/Search.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
}

namespace Cindral::Config {

// Queries about the zones that react when entered.
class SearchIAreaTriggerFactory {
public:
    // Every registered zone, in registry order, as a copy: a caller may register or remove
    // zones while it walks the list.
    static std::vector<Dungeon::Entities::IAreaTrigger*> GetAll() { return Search::IAreaTriggers.GetAll(); }
};

} // namespace Cindral::Config
