#pragma once

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Config {

class SearchNodeConstraints {
public:
    // The node is registered and its object not destroyed.
    static bool IsAvailable(Dungeon::Entities::Node* node);
    // Whether the entity may stand with its anchor on the destination: its footprint there lies
    // wholly in the grid, crosses no cell a barrier or barrier wall closes and, for a larger
    // unit, lies wholly on a flying platform or off every one. Walkability and the units on the
    // cells are not looked at.
    static bool CanGoOnGridNode(const Dungeon::Entities::INode* entity, Dungeon::Grids::GridNode* destination);
};

} // namespace Cindral::Config
