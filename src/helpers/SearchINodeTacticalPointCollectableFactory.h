#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeTacticalPointCollectable;
}

namespace Cindral::Config {

// The holders of tactical points. Here: the list a collector's search walks; the lists by
// collector and cell come with the collection work.
class SearchINodeTacticalPointCollectableFactory {
public:
    using Collectables = std::vector<Dungeon::Entities::INodeTacticalPointCollectable*>;

    // A new list copied from the registry.
    static Collectables GetAll();
    // Those of GetAll, in its order, that can be collected now.
    static Collectables GetAllCollectable();
};

} // namespace Cindral::Config
