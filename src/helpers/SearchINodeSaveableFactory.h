#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeSaveable;
}

namespace Cindral::Config {

// The saved entities among the registered ones.
class SearchINodeSaveableFactory {
public:
    // Every saveable component on the objects of the registered nodes, in registry order (an
    // object's own in component order), each once.
    static std::vector<Dungeon::Entities::INodeSaveable*> GetAll();
};

} // namespace Cindral::Config
