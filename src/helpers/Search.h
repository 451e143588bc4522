#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Battle {
class IRoomItem;
}
namespace Cindral::Dungeon::Entities {
class Node;
}

namespace Cindral::Config {

// The static registry of live mission entities. Here the containers the nodes fill; the rest
// come with the registry work.
class Search {
public:
    // Room items of the mission and every grid node.
    static inline SearchContainer<Dungeon::Battle::IRoomItem*> IRoomItems;
    static inline SearchContainer<Dungeon::Entities::Node*> Nodes;

    // Empties every container.
    static void Clear()
    {
        IRoomItems.Clear();
        Nodes.Clear();
        ++clearCount;
    }
    static inline int clearCount = 0;
};

} // namespace Cindral::Config
