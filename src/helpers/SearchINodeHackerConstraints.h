#pragma once

#include <unordered_set>

namespace Cindral::Dungeon::Entities {
class INodeHacker;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Config {

// Queries on collectors: their data-net range and whether they may still collect this turn.
class SearchINodeHackerConstraints {
public:
    using GridNodeSet = std::unordered_set<Dungeon::Grids::GridNode*>;

    // The cells the collector's own collecting rule covers from where it stands; empty for null.
    static GridNodeSet GetLumivellRange(Dungeon::Entities::INodeHacker* collector);
    // It can collect and has collected less than its cap this turn.
    static bool CanCollect(Dungeon::Entities::INodeHacker* collector);
};

} // namespace Cindral::Config
