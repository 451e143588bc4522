#pragma once

#include <unordered_set>
#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Attacks::Tasks {

// The cells that stray and extra shots may take: those of a search that no active unit holds,
// in a shuffled order.
class FreeCells {
public:
    // The set ordered by place first, so that the same draws give the same cells, then
    // shuffled with the game's random generator; every cell an active unit holds removed.
    static std::vector<Grids::GridNode*> Shuffled(const std::unordered_set<Grids::GridNode*>& cells);
};

} // namespace Cindral::Dungeon::Attacks::Tasks
