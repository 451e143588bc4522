#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Config {

// The swarms.
class SearchNodeMitesFactory {
public:
    // Those alive and active, in registry order.
    static std::vector<Dungeon::Entities::NodeMites*> GetAllActiveAlive();
};

} // namespace Cindral::Config
