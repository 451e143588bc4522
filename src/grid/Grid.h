#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Brasswick::Engine {
class GridGraph;
class GridGraphNode;
}

namespace Cindral::Dungeon::Grids {

class GridNode;
class IGridConfig;

// The battle grid over one room: size x by size z cells of 1 unit, cell (0, 0) at `origin`, or
// over a path-finding graph, whose node (x, z) each cell (x, z) wraps. A grid without a
// configuration takes the square one (GridConfigDefault).
class Grid {
public:
    // Sizes below 0 count as 0.
    Grid(int sizeX, int sizeZ, glm::vec3 origin = glm::vec3(0.0f), std::shared_ptr<const IGridConfig> config = nullptr);
    // Cells past the graph's own size have no graph node; a null graph gives cells from (0, 0, 0).
    // The grid keeps the graph alive, so its cells never point at freed nodes once the path
    // finder drops it.
    Grid(int sizeX, int sizeZ, std::shared_ptr<Brasswick::Engine::GridGraph> graph,
         std::shared_ptr<const IGridConfig> config = nullptr);
    virtual ~Grid();
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    int Width() const { return width; }
    int Depth() const { return depth; }
    const std::vector<std::unique_ptr<GridNode>>& GetNodes() const { return nodes; }
    // Null for a grid built without one.
    Brasswick::Engine::GridGraph* Graph() const { return graph.get(); }
    const IGridConfig& GetConfig() const { return *config; }

    // GetNode(x, 0, z).
    GridNode* GetNode(int x, int z) const;
    // Null when a coordinate is negative, y is 1 or more, or x or z is past the grid's edge.
    GridNode* GetNode(int x, int y, int z) const;
    // The cell at the position (indices rounded to the nearest int on x and z); outside the
    // grid the cell nearest on the ground plane, the first one on ties. Null only when the grid
    // has no cells.
    GridNode* GetNode(const glm::vec3& position) const;
    // The cell that wraps the graph node; null for a node of another graph.
    GridNode* GetNode(const Brasswick::Engine::GridGraphNode& graphNode) const;

private:
    void BuildNodes();

    int width = 0;
    int depth = 0;
    glm::vec3 origin{0.0f};
    std::shared_ptr<Brasswick::Engine::GridGraph> graph;
    std::shared_ptr<const IGridConfig> config;
    std::vector<std::unique_ptr<GridNode>> nodes;  // x-major: index x * depth + z
};

} // namespace Cindral::Dungeon::Grids
