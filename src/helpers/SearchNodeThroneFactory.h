#pragma once

#include "helpers/Search.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class NodeThrone;
}

namespace Cindral::Config {

// The thrones of the room.
class SearchNodeThroneFactory {
public:
    // A new list of every registered one, in registry order.
    static std::vector<Dungeon::Entities::NodeThrone*> GetAll() { return Search::NodeThrones.GetAll().ToList(); }
};

} // namespace Cindral::Config
