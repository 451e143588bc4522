#pragma once

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Grids {

class GridNode;

// A computed path of cells. Here: the cells in walking order, as the AI's plan holds them; the
// path finding that computes it comes with the grid work.
class GridPath {
public:
    GridPath() = default;
    explicit GridPath(std::vector<GridNode*> path) : path(std::move(path)) {}

    const std::vector<GridNode*>& GetPath() const { return path; }

private:
    std::vector<GridNode*> path;
};

} // namespace Cindral::Dungeon::Grids
