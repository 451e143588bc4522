#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeSaveable;
}

namespace Cindral::Config {

// The saved entities among the registered ones.
class SearchINodeSaveableFactory {
public:
    // A copy of the registered saved entities, in registry order: a caller may register or
    // remove entities while it walks the list.
    static std::vector<Dungeon::Entities::INodeSaveable*> GetAll();
};

} // namespace Cindral::Config
