#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class INode;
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
    // The same, but the trap `seeker` itself stands on stays available to it: a swarm on a trap
    // is refilled from that very trap.
    static Traps GetAllAvailable(const Dungeon::Entities::INode* seeker);
};

} // namespace Cindral::Config
