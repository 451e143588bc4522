#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class NodeOrbdrone;
}

namespace Cindral::Config {

// The drones that follow units.
class SearchNodeOrbdroneFactory {
public:
    // A new list of every registered drone, in registry order, whatever its state.
    static std::vector<Dungeon::Entities::NodeOrbdrone*> GetAll();
};

} // namespace Cindral::Config
