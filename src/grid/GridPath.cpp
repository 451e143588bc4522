/*
 * Keeps a route as grid cells in pathGridNode beside the graph nodes and world points of the
 * library path object, and edits these lists together. A route comes from a library search, from a
 * flood's parent links or from bare points, and can then be reversed, cut, split or passed through
 * modifiers. Cut by cell and Split at cells rebuild the library lists from the cells, so points
 * altered by modifiers do not survive them. Adding steps leaves the start and end points as they
 * were until UpdateStartAndEndPoint or Reverse runs.
 */
#include "grid/GridPath.h"

#include "grid/GraphUpdateWalkable.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "platform/core/Log.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/GridGraphNode.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/pathfinding/Seeker.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace Cindral::Dungeon::Grids {

namespace {

// Height is left out, so a slope counts with its ground length only: (0, 0, 0) to (3, 5, 4) gives
// 5.
float Horizontal(const glm::vec3& a, const glm::vec3& b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

Brasswick::Engine::GraphBounds AsGraphBounds(const Brasswick::Engine::Bounds& bounds)
{
    return {bounds.center, bounds.Size()};
}

} // namespace

GridPath::GridPath()
{
    CreatePath();
}

GridPath::~GridPath() = default;
GridPath::GridPath(GridPath&&) noexcept = default;
GridPath& GridPath::operator=(GridPath&&) noexcept = default;

// `firstNode` goes on the end and reaches the front only through Reverse: cells A B C with S and
// `reverse` give S C B A. A library path without a grid still yields a path object, only with no
// cells taken from the route.
GridPath::GridPath(const Grid* grid, const Brasswick::Engine::Path* libraryPath, GridNode* firstNode, bool reverse)
{
    if (!libraryPath) return;
    if (grid) {
        for (const Brasswick::Engine::GridGraphNode* graphNode : libraryPath->nodes) {
            GridNode* node = graphNode ? grid->GetNode(*graphNode) : nullptr;
            // A cell already in the list is skipped, so the library route never puts the same cell
            // in twice.
            if (node && std::find(pathGridNode.begin(), pathGridNode.end(), node) == pathGridNode.end()) {
                pathGridNode.push_back(node);
            }
        }
    }
    // Corner pass: an L of two steps becomes a diagonal where the rules allow it.
    for (int i = static_cast<int>(pathGridNode.size()) - 1; i >= 2;) {
        GridNode* end = pathGridNode[static_cast<std::size_t>(i)];
        GridNode* before = pathGridNode[static_cast<std::size_t>(i - 2)];
        // After this step down, i names the corner between the two cells. When it is erased, `end`
        // slides to that index and is tried again with the next earlier cell: in A B C D, dropping
        // C makes the next test D against A. The first and last cells are never erased.
        --i;
        const auto& linked = end->GetBFSConnectedNodes();
        if (std::find(linked.begin(), linked.end(), before) != linked.end() && end->CanCutCorner(before)) {
            pathGridNode.erase(pathGridNode.begin() + i);
        }
    }
    CreatePath();
    // Runs after the corner pass so that dropped corners reach neither library list. The points
    // are the cells' positions, not the library's own points.
    for (GridNode* node : pathGridNode) {
        path->nodes.push_back(node->GetGraphNode());
        path->vectorPath.push_back(node->Position());
    }
    if (firstNode) AddNode(firstNode);
    UpdateStartAndEndPoint();
    if (reverse) Reverse();
}

// The links lead from the data's node back to its oldest ancestor, so the list is built backwards
// and turned at the end: C, B, A and then S become S, A, B, C. Reverse also sets the start and end
// points.
GridPath::GridPath(const BFSData<GridNode>* data, GridNode* firstNode)
{
    if (!data) return;
    CreatePath();
    for (const BFSData<GridNode>* link = data; link; link = link->parentData) AddNode(link->node);
    if (firstNode) AddNode(firstNode);
    Reverse();
}

GridPath::GridPath(const std::vector<glm::vec3>& points)
{
    CreatePath();
    path->vectorPath = points;
    UpdateStartAndEndPoint();
}

void GridPath::CreatePath()
{
    path = std::make_shared<Brasswick::Engine::Path>(glm::vec3(0.0f), glm::vec3(0.0f));
}

void GridPath::AddNode(GridNode* node)
{
    if (!node) return;
    if (!path) CreatePath();
    path->nodes.push_back(node->GetGraphNode());
    path->vectorPath.push_back(node->Position());
    pathGridNode.push_back(node);
}

// Adds a point with no cell or graph node to match, so equal indexes no longer mean the same step
// in all lists.
void GridPath::AddPosition(const glm::vec3& position)
{
    if (!path) CreatePath();
    path->vectorPath.push_back(position);
}

// Without points the former start and end stay, since front and back need an element.
void GridPath::UpdateStartAndEndPoint()
{
    if (!path || path->vectorPath.empty()) return;
    path->originalStartPoint = path->startPoint = path->vectorPath.front();
    path->originalEndPoint = path->endPoint = path->vectorPath.back();
}

void GridPath::Reverse()
{
    std::reverse(pathGridNode.begin(), pathGridNode.end());
    if (path) {
        std::reverse(path->nodes.begin(), path->nodes.end());
        std::reverse(path->vectorPath.begin(), path->vectorPath.end());
    }
    UpdateStartAndEndPoint();
}

void GridPath::ApplyModifiers(const Brasswick::Engine::Seeker* seeker)
{
    if (path && seeker) seeker->PostProcess(*path);
}

void GridPath::RemoveAtIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(pathGridNode.size())) return;
    const std::size_t graphNodes = path ? path->nodes.size() : 0;
    const std::size_t points = path ? path->vectorPath.size() : 0;
    Brasswick::Engine::Log::Info(std::to_string(pathGridNode.size()) + " " + std::to_string(graphNodes) + " " +
                                 std::to_string(points));
    const auto at = static_cast<std::size_t>(index);
    pathGridNode.erase(pathGridNode.begin() + index);
    // Modifiers may leave fewer points than cells, so each library list is checked on its own;
    // erasing past the end would be undefined.
    if (path && at < path->nodes.size()) path->nodes.erase(path->nodes.begin() + index);
    if (path && at < path->vectorPath.size()) path->vectorPath.erase(path->vectorPath.begin() + index);
}

void GridPath::Cut(float endDistance, bool cutToGridNode)
{
    if (!path || GetDistance() <= endDistance || path->vectorPath.size() == 1) return;
    // The slack of 0.1 keeps a point that lies right at the wanted distance despite rounding. With
    // points 1 apart and endDistance 2, the third stretch brings `walked` to 3, past 2.1, at k =
    // 2; three points are kept and the route ends at 2.
    const float limit = endDistance + 0.1f;
    float walked = 0.0f;
    GridNode* remembered = nullptr;
    std::vector<glm::vec3>& points = path->vectorPath;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        walked += glm::distance(points[k], points[k + 1]);
        // The cell at the near end of this stretch. Where there are more points than cells, the
        // last one found stays remembered.
        if (k < pathGridNode.size()) remembered = pathGridNode[k];
        if (walked >= limit) {
            if (cutToGridNode) {
                Cut(remembered);
                return;
            }
            const std::size_t keep = k + 1;
            if (points.size() > keep) points.resize(keep);
            if (path->nodes.size() > keep) path->nodes.resize(keep);
            if (pathGridNode.size() > keep) pathGridNode.resize(keep);
            path->originalEndPoint = path->endPoint = points.back();
            return;
        }
    }
    // Reached when the whole walk stays below the limit, as with a length of 3.05 and endDistance
    // 3. With lists in step the remembered cell is then the last but one, so the route loses its
    // final cell.
    if (cutToGridNode) Cut(remembered);
}

void GridPath::Cut(GridNode* gridNode)
{
    const auto found = std::find(pathGridNode.begin(), pathGridNode.end(), gridNode);
    // A cell that is absent or already last changes nothing. The test against end() must come
    // before `found + 1`, which may not be formed from end().
    if (!gridNode || found == pathGridNode.end() || found + 1 == pathGridNode.end()) return;
    pathGridNode.erase(found + 1, pathGridNode.end());
    // Replaces the path object, so a pointer got earlier from GetVectorPath or GetLibraryPath no
    // longer belongs to this route.
    CreatePath();
    for (GridNode* node : pathGridNode) {
        path->nodes.push_back(node->GetGraphNode());
        path->vectorPath.push_back(node->Position());
    }
    UpdateStartAndEndPoint();
}

std::vector<GridPath> GridPath::Split(const std::vector<GridNode*>& gridNodes) const
{
    std::vector<GridPath> pieces;
    auto copy = [this]() {
        GridPath whole;
        whole.pathGridNode = pathGridNode;
        // The library path is cloned, not shared; otherwise edits to the piece would show in this
        // route too.
        whole.path = path ? std::make_shared<Brasswick::Engine::Path>(*path) : nullptr;
        return whole;
    };
    if (gridNodes.empty()) {
        pieces.push_back(copy());
        return pieces;
    }
    GridPath current;
    std::size_t cursor = 0;
    for (GridNode* node : pathGridNode) {
        current.AddNode(node);
        // Only the next split cell is looked for, so `gridNodes` must follow path order; one that
        // is never met holds back those after it. A B C D split at B and C gives A B, B C and C D.
        // A split at the last cell leaves a closing piece of that cell alone.
        if (cursor < gridNodes.size() && node == gridNodes[cursor]) {
            current.UpdateStartAndEndPoint();
            pieces.push_back(std::move(current));
            // The move took the path object away, so the next piece needs a new one before it
            // starts with the split cell.
            current = GridPath();
            current.AddNode(node);
            ++cursor;
        }
    }
    current.UpdateStartAndEndPoint();
    pieces.push_back(std::move(current));
    return pieces;
}

float GridPath::GetDistance() const
{
    float total = 0.0f;
    for (std::size_t i = 1; i < pathGridNode.size(); ++i) {
        total += Horizontal(pathGridNode[i - 1]->Position(), pathGridNode[i]->Position());
    }
    return total;
}

std::vector<glm::vec3>* GridPath::GetVectorPath() const
{
    return path ? &path->vectorPath : nullptr;
}

std::optional<std::vector<glm::vec3>> GridPath::GetVectorPathForDisplay() const
{
    if (!path) return std::nullopt;
    // A copy, so trimming for display leaves the live points untouched.
    std::vector<glm::vec3> points = path->vectorPath;
    // Asked again before the second trim, because the first may have left a single point.
    auto trimmable = [&]() { return points.size() > 1 && pathGridNode.size() > 1; };
    if (trimmable()) {
        const Brasswick::Engine::Bounds& last = pathGridNode.back()->GetBounds();
        std::erase_if(points, [&](const glm::vec3& p) { return last.Contains(p); });
        if (!points.empty()) {
            points.back() = (pathGridNode[pathGridNode.size() - 2]->Position() + pathGridNode.back()->Position()) * 0.5f;
        }
    }
    if (trimmable()) {
        const Brasswick::Engine::Bounds& first = pathGridNode.front()->GetBounds();
        std::erase_if(points, [&](const glm::vec3& p) { return first.Contains(p); });
        if (!points.empty()) points.front() = (pathGridNode[0]->Position() + pathGridNode[1]->Position()) * 0.5f;
    }
    return points;
}

GridNode* GridPath::GetGridNode(const glm::vec3& position) const
{
    for (GridNode* node : pathGridNode) {
        // Compares squared lengths, so a cell matches within 0.00001 of the position, height
        // included; the first match wins.
        const glm::vec3 d = node->Position() - position;
        if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) return node;
    }
    return nullptr;
}

// The order matters: walkability is read before it is forced, the forced state is flushed before
// the search, and the old state is put back and flushed after it. An early return between these
// steps would leave the cells forced open.
GridPath GridPath::CalculatePath(const Brasswick::Engine::ITraversalProvider* traversalProvider, const Grid* grid,
                                 GridNode* start, GridNode* end)
{
    GridPath none(nullptr, nullptr, nullptr, false);
    Brasswick::Engine::Pathfinder* pathfinder = Brasswick::Engine::Pathfinder::Active();
    Brasswick::Engine::GridGraph* graph = grid ? grid->Graph() : nullptr;
    if (!pathfinder || !graph || graph->IsRemoved() || !start || !end || start->GetGrid() != grid ||
        end->GetGrid() != grid || !start->GetGraphNode() || !end->GetGraphNode()) {
        return none;
    }
    const std::uint32_t mask = graph->Mask();
    const bool startWalkable = start->Walkable();
    const bool endWalkable = end->Walkable();
    auto force = [&](GridNode* node, bool walkable) {
        GraphUpdateWalkable update(AsGraphBounds(node->GetBounds()), walkable);
        update.graphMask = mask;
        pathfinder->UpdateGraphs(update);
    };
    force(start, true);
    force(end, true);
    pathfinder->FlushGraphUpdates();

    Brasswick::Engine::Path search(start->Position(), end->Position());
    search.nearestNodeConstraint.graphMask = mask;
    search.traversalProvider = traversalProvider;
    pathfinder->ComputePath(search);

    force(start, startWalkable);
    force(end, endWalkable);
    pathfinder->FlushGraphUpdates();

    GridPath found(grid, &search, nullptr, false);
    // The corner pass keeps the route's last cell, so a different one here means that the search
    // stopped short of `end`. `found.path` exists because the constructor was given a library
    // path.
    if (!found.pathGridNode.empty() && found.pathGridNode.back() != end) {
        found.pathGridNode.clear();
        found.path->nodes.clear();
        found.path->vectorPath.clear();
    }
    return found;
}

} // namespace Cindral::Dungeon::Grids
