#pragma once

#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Entities {

// How a laser barrier or barrier wall opens and closes its line of cells. Opening leaves alone
// every cell a living unit in play stands on; closing happens only while the laser is on, and
// then closes every cell whoever stands there. With `rescan` (the barrier; the wall goes
// without) opened cells are re-checked against the scene and the path finder's pending
// updates are applied at once, opening and closing.
class BarrierWalkability {
public:
    static void Set(const std::vector<Grids::GridNode*>& cells, bool walkable, bool isEnable, bool rescan);
};

} // namespace Cindral::Dungeon::Entities
