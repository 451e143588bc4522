#pragma once

#include "platform/render/Bounds.h"

#include <glm/vec3.hpp>

#include <array>
#include <vector>

namespace Brasswick::Engine {
class GridGraphNode;
}

namespace Cindral::Dungeon::Grids {

class Grid;
class IGridNodeDirection;

// A cell of a battle grid, compared by identity. A cell of a grid built over a path-finding
// graph wraps that graph's node at its indices and takes its position and walkability from it.
// Neighbours are linked where the graph connects their nodes (walkability, climb and the
// corner rule are the graph's); in a grid without a graph every neighbour inside it is linked.
class GridNode {
public:
    GridNode(Grid* grid, int x, int y, int z, glm::vec3 position, Brasswick::Engine::GridGraphNode* graphNode = nullptr)
        : x(x), y(y), z(z), grid(grid), graphNode(graphNode), position(position)
    {
    }

    int x = 0;
    int y = 0;
    int z = 0;
    glm::vec3 slope{0.0f};

    // Null for a cell that belongs to no grid.
    Grid* GetGrid() const { return grid; }
    // Null for a cell of a grid without a graph.
    Brasswick::Engine::GridGraphNode* GetGraphNode() const { return graphNode; }
    // The graph node's position (it moves with the ground a scan finds), else the cell's own.
    glm::vec3 Position() const;
    // The graph node's flag; a cell without one is not walkable.
    bool Walkable() const;
    // The cell at this cell's indices plus the direction's offset, whatever its walkability;
    // null outside the grid.
    GridNode* GetRawNode(const IGridNodeDirection& direction) const;
    // The neighbour linked in that direction, or null.
    GridNode* GetNode(const IGridNodeDirection& direction) const;
    // Every linked neighbour once, in the graph's direction order (the cells a flood steps to).
    std::vector<GridNode*> GetBFSConnectedNodes() const;
    // The position, then the position moved by the configuration's inner-point factor f as
    // (+f, +f), (-f, +f), (-f, -f), (+f, -f) on x and z; heights unchanged.
    std::array<glm::vec3, 5> GetInnerPoints() const;
    // Centred on the position, the cell's size along x and z, no height.
    Brasswick::Engine::Bounds GetBounds() const;

    // Queues on the active path finder an update of this cell's graph node alone (its own graph
    // only) that forces its walkability, then, when both flags are true, a Scan. Nothing for a
    // cell without grid or graph node, or without an active path finder.
    void SetWalkable(bool value, bool scan);
    // Queues a re-scan of this cell's graph node (height, slope, obstacles) on its own graph.
    void Scan();

private:
    Grid* grid = nullptr;
    Brasswick::Engine::GridGraphNode* graphNode = nullptr;
    glm::vec3 position{0.0f};
};

} // namespace Cindral::Dungeon::Grids
