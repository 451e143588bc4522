#pragma once

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeLumivellable;
class Player;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Config {

// What the data-net overlay sees.
class SearchINodeLumivellableFactory {
public:
    // The side's own entries that are active, in registry order; empty for no side.
    static std::vector<Dungeon::Entities::INodeLumivellable*> GetAllActive(
        const std::shared_ptr<Dungeon::Entities::Player>& side);
};

} // namespace Cindral::Config
