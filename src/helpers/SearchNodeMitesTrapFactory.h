#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class NodeMitesTrap;
}

namespace Cindral::Config {

// The swarm traps.
class SearchNodeMitesTrapFactory {
public:
    using Traps = std::vector<Dungeon::Entities::NodeMitesTrap*>;

    // A new list of every registered one, in registry order.
    static Traps GetAll();
    // Those of GetAll, in its order, that no live, active swarm holds with its root cell (a
    // swarm covering the trap with another cell of its footprint leaves it free).
    static Traps GetAllAvailable();
};

} // namespace Cindral::Config
