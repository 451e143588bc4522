#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Config {

// The map objects that act. Here: all of them; the filtered lists come with the map-object work.
class SearchINodeInteractiveFactory {
public:
    // A new list of every registered one, in registry order.
    static std::vector<Dungeon::Entities::INodeInteractive*> GetAll();
};

} // namespace Cindral::Config
