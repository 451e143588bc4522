#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class FlyingPlatform;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Config {

// The flying platforms of the room.
class SearchFlyingPlatformFactory {
public:
    using Platforms = std::vector<Dungeon::Entities::FlyingPlatform*>;

    // A new list copied from the registry.
    static Platforms GetAll();
    // Those that fly at every full turn.
    static Platforms GetAllNeedActivationEveryTurn();
    // The first of GetAll whose cells hold the cell; null for none or a null cell.
    static Dungeon::Entities::FlyingPlatform* GetPlatform(const Dungeon::Grids::GridNode* cell);
};

} // namespace Cindral::Config
