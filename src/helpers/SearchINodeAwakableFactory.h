#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeAwakable;
}

namespace Cindral::Config {

// The objects the awakening gauge wakes.
class SearchINodeAwakableFactory {
public:
    using Objects = std::vector<Dungeon::Entities::INodeAwakable*>;

    // A new list copied from the registry.
    static Objects GetAll();
    // Those awake, and those not awake, in registry order.
    static Objects GetAllActive();
    static Objects GetAllNotActive();
};

} // namespace Cindral::Config
