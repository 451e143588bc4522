#pragma once

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Grids {

class Grid;

// A cell of a battle grid, compared by identity. Its path-finding graph node comes with the
// grid work; here a cell knows its indices, its grid and its world position.
class GridNode {
public:
    GridNode(Grid* grid, int x, int y, int z, glm::vec3 position) : x(x), y(y), z(z), grid(grid), position(position) {}

    int x = 0;
    int y = 0;
    int z = 0;

    // Null for a cell that belongs to no grid.
    Grid* GetGrid() const { return grid; }
    glm::vec3 Position() const { return position; }

private:
    Grid* grid = nullptr;
    glm::vec3 position{0.0f};
};

} // namespace Cindral::Dungeon::Grids
