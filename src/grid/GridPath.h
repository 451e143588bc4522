#pragma once

#include "grid/BFSData.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace Brasswick::Engine {
class GridGraphNode;
class ITraversalProvider;
class Path;
class Seeker;
}

namespace Cindral::Dungeon::Grids {

class Grid;
class GridNode;

// A route of grid cells beside the path-finding library's path object, whose graph nodes and
// world points the unit's modifiers work on. The lists go in step (a cell, its graph node, its
// position per step) except for a path of points only and after modifiers thinned the points.
// Cells are the grid's: a path must not outlive the battle's grids.
class GridPath {
public:
    // Empty lists and a fresh path object.
    GridPath();
    // From a computed library path: its cells, first visits only, with the corner pass; then
    // `firstNode` appended and, when asked, the whole reversed. Without a path: empty, no
    // path object.
    GridPath(const Grid* grid, const Brasswick::Engine::Path* path, GridNode* firstNode, bool reverse);
    // From a flood's data: `firstNode` (when given), the oldest ancestor, ..., the data's node.
    // Without data: empty, no path object.
    GridPath(const BFSData<GridNode>* data, GridNode* firstNode);
    // World points only.
    explicit GridPath(const std::vector<glm::vec3>& points);
    ~GridPath();
    GridPath(GridPath&&) noexcept;
    GridPath& operator=(GridPath&&) noexcept;

    // A search on the grid's graph from `start` to `end`, both cells open for the search and
    // given back their walkability afterwards. Empty for a failed or partial route and for
    // requests it cannot make (no cell, no live graph, cells of another grid).
    static GridPath CalculatePath(const Brasswick::Engine::ITraversalProvider* traversalProvider, const Grid* grid,
                                  GridNode* start, GridNode* end);

    void CreatePath();
    void AddNode(GridNode* node);
    void AddPosition(const glm::vec3& position);
    void UpdateStartAndEndPoint();
    void Reverse();
    void ApplyModifiers(const Brasswick::Engine::Seeker* seeker);
    // Logs "<cells> <graph nodes> <points>" and removes that entry from each list long
    // enough; nothing for an index outside the cells.
    void RemoveAtIndex(int index);
    void RemoveFirst() { RemoveAtIndex(0); }
    void RemoveLast() { RemoveAtIndex(static_cast<int>(pathGridNode.size()) - 1); }
    // Shortens the route to about `endDistance` (its grid length compared, its 3D points walked);
    // with `cutToGridNode` it ends on a whole cell.
    void Cut(float endDistance, bool cutToGridNode);
    // Ends the route at that cell, rebuilding the lists from the cells.
    void Cut(GridNode* gridNode);
    // Pieces that end and start on each split cell, in path order.
    std::vector<GridPath> Split(const std::vector<GridNode*>& gridNodes) const;

    // Horizontal length along the cells.
    float GetDistance() const;
    // The live world points; null without a path object.
    std::vector<glm::vec3>* GetVectorPath() const;
    // A copy trimmed to start and end on the borders of the first and last cells; none without
    // a path object.
    std::optional<std::vector<glm::vec3>> GetVectorPathForDisplay() const;
    const std::vector<GridNode*>& GetPath() const { return pathGridNode; }
    GridNode* GetLast() const { return pathGridNode.empty() ? nullptr : pathGridNode.back(); }
    GridNode* GetGridNode(const glm::vec3& position) const;
    Brasswick::Engine::Path* GetLibraryPath() const { return path.get(); }

private:
    std::vector<GridNode*> pathGridNode;
    std::shared_ptr<Brasswick::Engine::Path> path;
};

} // namespace Cindral::Dungeon::Grids
