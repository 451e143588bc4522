#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Config {

// The units that hold buffs among the registered entities.
class SearchINodeBuffableFactory {
public:
    // The active ones, in registry order: a unit the data-net sees by its own active flag,
    // anything else by its object being active in the hierarchy.
    static std::vector<Dungeon::Entities::INodeBuffable*> GetAllActive();
};

} // namespace Cindral::Config
