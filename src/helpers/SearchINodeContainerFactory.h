#pragma once

#include "helpers/Search.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeContainer;
}

namespace Cindral::Config {

// The entities that hold other nodes.
class SearchINodeContainerFactory {
public:
    // A new list of every registered one, in registry order.
    static std::vector<Dungeon::Entities::INodeContainer*> GetAll() { return Search::INodeContainers.GetAll().ToList(); }
};

} // namespace Cindral::Config
