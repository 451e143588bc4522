#pragma once

#include "platform/pathfinding/GraphBounds.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Brasswick::Engine {
class GridGraph;
class GridGraphNode;
}

namespace Cindral::Dungeon::Grids {

class GridNode;
class IGridConfig;

// The battle grid over one path-finding grid graph: an array of sizeX x 1 x sizeZ cells, cell
// (i, j) over graph node (i, j). Every cell knows its neighbours in the eight directions where
// no "NotWalkable" wall stands between the centres, and the ground under it; floods, paths and
// the move rules read those tables. A grid can also be laid without a graph (tools, tests):
// cells one unit apart from `origin`, all of them walkable-less, linked by the same wall rays.
class Grid {
public:
    // The cells in x, then z order, empty array cells skipped. Each iteration has its own
    // cursor, so walks over one grid may be nested.
    class Nodes {
    public:
        class iterator {
        public:
            using value_type = GridNode*;
            using difference_type = std::ptrdiff_t;
            using iterator_category = std::forward_iterator_tag;
            using pointer = GridNode**;
            using reference = GridNode*;

            iterator() = default;
            iterator(const std::unique_ptr<GridNode>* at, const std::unique_ptr<GridNode>* end) : at(at), end(end)
            {
                Skip();
            }
            GridNode* operator*() const { return at->get(); }
            iterator& operator++()
            {
                ++at;
                Skip();
                return *this;
            }
            iterator operator++(int)
            {
                iterator before = *this;
                ++*this;
                return before;
            }
            bool operator==(const iterator& other) const { return at == other.at; }

        private:
            void Skip()
            {
                while (at != end && !*at) ++at;
            }
            const std::unique_ptr<GridNode>* at = nullptr;
            const std::unique_ptr<GridNode>* end = nullptr;
        };

        Nodes(const std::vector<std::unique_ptr<GridNode>>& cells, std::size_t count) : cells(&cells), count(count) {}
        iterator begin() const { return {cells->data(), cells->data() + cells->size()}; }
        iterator end() const { return {cells->data() + cells->size(), cells->data() + cells->size()}; }
        // Cells that exist.
        std::size_t size() const { return count; }
        bool empty() const { return count == 0; }

    private:
        const std::vector<std::unique_ptr<GridNode>>* cells;
        std::size_t count;
    };

    // The battle form: cells over the graph's nodes (sizes below 0 count as 0). Array cells the
    // graph does not reach stay empty, graph nodes outside the array stay unmapped. The grid
    // keeps the graph alive, so its cells never point at freed nodes once the path finder
    // drops it. A null graph gives an empty array. A null configuration takes GridConfigDefault.
    Grid(int sizeX, int sizeZ, std::shared_ptr<Brasswick::Engine::GridGraph> graph,
         std::shared_ptr<const IGridConfig> config = nullptr);
    // Without a graph: every cell exists, at origin + (x, 0, z).
    Grid(int sizeX, int sizeZ, glm::vec3 origin = glm::vec3(0.0f), std::shared_ptr<const IGridConfig> config = nullptr);
    virtual ~Grid();
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    int Width() const { return sizeX; }
    int Depth() const { return sizeZ; }
    Nodes GetNodes() const { return Nodes(allGridNodes, nodeCount); }
    // Null for a grid built without one.
    Brasswick::Engine::GridGraph* Graph() const { return graph.get(); }
    // Centred on the graph's centre, (graph width, 100, graph depth) in world units.
    const Brasswick::Engine::GraphBounds& GraphBounds() const { return graphBounds; }
    const IGridConfig& GetConfig() const { return *config; }

    // GetNode(x, 0, z).
    GridNode* GetNode(int x, int z) const;
    // Null when a coordinate is negative, y is above 0, or x or z is past the array's edge.
    GridNode* GetNode(int x, int y, int z) const;
    // GetNearest.
    GridNode* GetNode(const glm::vec3& position) const;
    // The cell covering that graph node; null for one the grid does not know.
    GridNode* GetNode(const Brasswick::Engine::GridGraphNode& graphNode) const;
    bool HasGridNode(const Brasswick::Engine::GridGraphNode& graphNode) const;
    // The cell under the position: its offset from cell (0, 0, 0) rounded on x and z, halves to
    // the even number; off the graph (or on an empty cell) the cell nearest on the ground plane,
    // the first in x, then z order on ties. Null only when the grid has no cells.
    GridNode* GetNearest(const glm::vec3& position) const;

private:
    void Build();
    GridNode* NearestByScan(const glm::vec3& position) const;

    std::shared_ptr<const IGridConfig> config;
    std::vector<std::unique_ptr<GridNode>> allGridNodes;  // [x, 0, z] at x * sizeZ + z
    std::unordered_map<const Brasswick::Engine::GridGraphNode*, GridNode*> gridNodeByGraphNode;
    std::shared_ptr<Brasswick::Engine::GridGraph> graph;
    Brasswick::Engine::GraphBounds graphBounds;
    int sizeX = 0;
    int sizeZ = 0;
    std::size_t nodeCount = 0;
    // The range of GetNearest's rounding: the graph's size, or the array's without a graph.
    int rangeX = 0;
    int rangeZ = 0;
};

} // namespace Cindral::Dungeon::Grids
