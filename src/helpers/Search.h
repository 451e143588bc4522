#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Battle {
class IRoomItem;
}
namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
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
    // Zones are no grid entities: they register here themselves.
    static inline SearchContainer<Dungeon::Entities::IAreaTrigger*> IAreaTriggers;

    // Empties every container.
    static void Clear()
    {
        IRoomItems.Clear();
        Nodes.Clear();
        IAreaTriggers.Clear();
        ++clearCount;
    }
    static inline int clearCount = 0;
};

} // namespace Cindral::Config
