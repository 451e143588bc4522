/*
 * Builds the cell grid that searches and line casts run on, and keeps it current when parts of the
 * world change. A scan works in stages that must keep their order: ScanNode sets a cell's height
 * and walkability, connections are then derived from pairs of neighbouring cells, and erosion
 * reads those connections to close cells near obstacles and edges. ApplyUpdate runs like stages on
 * the cells under a box. Linecast only reads the result and follows the connection bits, so these
 * must be recalculated after a change to height or walkability.
 */
#include "platform/pathfinding/GridGraph.h"

#include "platform/pathfinding/GraphUpdateObject.h"
#include "platform/pathfinding/IGraphScanSource.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brasswick::Engine {

namespace {

bool Finite(const glm::vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

// Returns the first problem met, not a list. The constructor does not repeat these checks, so
// settings must pass here before a graph is built from them.
std::string GridGraph::Validate(const GridGraphSettings& settings)
{
    if (settings.width < 1 || settings.depth < 1 || settings.width > kMaxSide || settings.depth > kMaxSide) {
        return "size " + std::to_string(settings.width) + " x " + std::to_string(settings.depth)
            + " is outside 1.." + std::to_string(kMaxSide);
    }
    // The side limits were checked first, so the product is at most 1024 * 1024 and cannot
    // overflow an int.
    if (settings.width * settings.depth > kMaxNodes) {
        return "more than " + std::to_string(kMaxNodes) + " cells";
    }
    // The finite test is needed beside the range: NaN compares false with both limits and would
    // get through.
    if (!std::isfinite(settings.nodeSize) || settings.nodeSize <= 0.0f || settings.nodeSize > 1000.0f) {
        return "node size must be above 0 and at most 1000";
    }
    if (settings.aspectRatio != 1.0f || settings.isometricAngle != 0.0f) {
        return "only aspect ratio 1 and isometric angle 0 are supported";
    }
    // A NaN slope limit would make every ground hit unwalkable, and a NaN climb limit would switch
    // the height test in Connectable off.
    if (!Finite(settings.center) || !std::isfinite(settings.maxClimb) || !std::isfinite(settings.maxSlope)
        || !std::isfinite(settings.height.rayHeight) || settings.height.rayHeight < 0.0f) {
        return "centre, climb, slope and ray height must be finite numbers";
    }
    if (settings.erosionIterations < 0 || settings.erosionIterations > 16) {
        return "erosion iterations must be 0..16";
    }
    return {};
}

GridGraph::GridGraph(GridGraphSettings settingsIn) : settings(std::move(settingsIn))
{
    hasPenalties = settings.initialPenalty != 0;
    const float size = settings.nodeSize;
    // The corner with the lowest x and z, at the centre's height. With 4 cells of size 2 around x
    // = 0 it lies at x = -4, and the first cell's centre at -3.
    corner = settings.center - glm::vec3(settings.width * size * 0.5f, 0.0f, settings.depth * size * 0.5f);
    nodes.resize(static_cast<std::size_t>(settings.width) * settings.depth);
    for (int z = 0; z < settings.depth; ++z) {
        for (int x = 0; x < settings.width; ++x) {
            GridGraphNode& node = nodes[static_cast<std::size_t>(z) * settings.width + x];
            // Nodes point back at this object, so a copied or moved graph would hold nodes that
            // still name the old one.
            node.graph = this;
            node.x = x;
            node.z = z;
            // Row by row: x 3, z 2 at width 10 gives 23. GetNode and the neighbour offsets in
            // GraphSearch depend on this layout.
            node.index = z * settings.width + x;
            node.penalty = settings.initialPenalty;
            node.position = corner + glm::vec3((x + 0.5f) * size, 0.0f, (z + 0.5f) * size);
        }
    }
}

GraphBounds GridGraph::Bounds() const
{
    return {settings.center, glm::vec3(settings.width * settings.nodeSize, 0.0f, settings.depth * settings.nodeSize)};
}

GridGraphNode* GridGraph::GetNode(int x, int z)
{
    if (x < 0 || z < 0 || x >= settings.width || z >= settings.depth) {
        return nullptr;
    }
    return &nodes[static_cast<std::size_t>(z) * settings.width + x];
}

const GridGraphNode* GridGraph::GetNode(int x, int z) const
{
    // Sharing the other overload through a cast is fine, as the lookup changes nothing.
    return const_cast<GridGraph*>(this)->GetNode(x, z);
}

GridGraphNode* GridGraph::GetNodeByIndex(int nodeIndex)
{
    if (nodeIndex < 0 || static_cast<std::size_t>(nodeIndex) >= nodes.size()) {
        return nullptr;
    }
    return &nodes[nodeIndex];
}

bool GridGraph::Contains(const glm::vec3& point) const
{
    const float u = (point.x - corner.x) / settings.nodeSize;
    const float v = (point.z - corner.z) / settings.nodeSize;
    // The near edges belong to the graph and the far ones do not: with 4 cells, u = 0 is inside
    // and u = 4 is outside. A NaN or infinite coordinate fails a comparison and counts as outside.
    return u >= 0.0f && v >= 0.0f && u < static_cast<float>(settings.width) && v < static_cast<float>(settings.depth);
}

GridGraphNode& GridGraph::ClampedNodeAt(const glm::vec3& point)
{
    auto clampCell = [](float value, int count) {
        // Converting NaN to int is undefined, so a value that is not finite falls back to cell 0,
        // infinity included.
        if (!std::isfinite(value)) {
            return 0;
        }
        // Clamped while still a float, so a far-off point cannot overflow the int. With 5 cells,
        // 7.6 gives 4 and -2.3 gives 0.
        return static_cast<int>(std::clamp(std::floor(value), 0.0f, static_cast<float>(count - 1)));
    };
    const int x = clampCell((point.x - corner.x) / settings.nodeSize, settings.width);
    const int z = clampCell((point.z - corner.z) / settings.nodeSize, settings.depth);
    return *GetNode(x, z);
}

void GridGraph::ScanNode(GridGraphNode& node, const IGraphScanSource* source)
{
    const GridGraphSettings::Height& height = settings.height;
    bool walkable = true;
    glm::vec3 position = node.position;
    // Starts again from the centre's height, so a cell rescanned without a ground hit does not
    // keep its old one. Without a source, or with height testing off, the cell stays flat and
    // walkable.
    position.y = settings.center.y;
    if (source && height.enabled) {
        const glm::vec3 origin(position.x, settings.center.y + height.rayHeight, position.z);
        if (auto hit = source->CastGround(origin, height.rayHeight, height.mask)) {
            position.y = hit->point.y;
            const float cosine = glm::dot(glm::normalize(hit->normal), glm::vec3(0.0f, 1.0f, 0.0f));
            // Rounding can push the cosine just past 1, where acos gives NaN and the cell would
            // count as too steep; hence the clamp. A normal along (0, 1, 1) has cosine 0.707, a
            // slope of 45 degrees.
            const float slope = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
            // The small margin keeps ground exactly at the limit walkable despite rounding.
            walkable = slope <= settings.maxSlope + 1e-4f;
        } else {
            walkable = !height.unwalkableWhenNoGround;
        }
    }
    const GridGraphSettings::Collision& collision = settings.collision;
    // Runs after the ground cast because the probe stands on the height found there. Cells already
    // ruled out skip the query.
    if (walkable && source && collision.enabled && collision.mask != 0) {
        IGraphScanSource::ObstacleProbe probe;
        probe.shape = collision.shape;
        probe.base = position + glm::vec3(0.0f, collision.offset, 0.0f);
        probe.diameter = collision.diameter;
        probe.height = collision.height;
        probe.mask = collision.mask;
        walkable = !source->CheckObstacle(probe);
    }
    node.position = position;
    node.walkable = walkable;
}

void GridGraph::Scan(const IGraphScanSource* source)
{
    for (GridGraphNode& node : nodes) {
        // Also discards penalties that earlier updates added.
        node.penalty = settings.initialPenalty;
        ScanNode(node, source);
    }
    FinishScan();
}

void GridGraph::FinishScan()
{
    // Needs every cell scanned first, since a connection depends on the height and walkability of
    // both its ends. Erosion in turn reads the connections.
    RecalculateAllConnections();
    ApplyErosion();
    // Searches skip the penalties while this is false, so it must be true as soon as one cell has
    // a penalty.
    hasPenalties = std::any_of(nodes.begin(), nodes.end(), [](const GridGraphNode& node) { return node.penalty != 0; });
}

bool GridGraph::Connectable(const GridGraphNode& from, int direction) const
{
    const GridGraphNode* to = GetNode(from.x + kDirectionX[direction], from.z + kDirectionZ[direction]);
    // GetNode gives null past the edge, so no connection leads out of the graph. The climb limit
    // works up and down alike: at 0.5, heights 1.0 and 1.6 do not connect.
    if (!to || !from.walkable || !to->walkable || std::abs(to->position.y - from.position.y) > settings.maxClimb) {
        return false;
    }
    if (direction < 4) {
        return true;
    }
    if (settings.neighbours == GridGraphSettings::Neighbours::Four) {
        return false;
    }
    // Diagonal 4 + k lies between the straight directions k and k + 1.
    const int sideA = direction - 4;
    const int sideB = (direction - 3) % 4;
    // Recursion ends after one level, because both sides are straight directions. For diagonal 7
    // the sides are 3 and 0, the remainder wrapping the second one round.
    const bool openA = Connectable(from, sideA);
    const bool openB = Connectable(from, sideB);
    // Cutting corners needs one open side; otherwise both must be open, so a route cannot squeeze
    // past a blocked cell's corner.
    return settings.cutCorners ? (openA || openB) : (openA && openB);
}

void GridGraph::RecalculateConnections(GridGraphNode& node)
{
    std::uint8_t bits = 0;
    for (int direction = 0; direction < 8; ++direction) {
        if (Connectable(node, direction)) {
            bits |= static_cast<std::uint8_t>(1u << direction);
        }
    }
    node.connections = bits;
}

void GridGraph::RecalculateAllConnections()
{
    for (GridGraphNode& node : nodes) {
        RecalculateConnections(node);
    }
}

// Each neighbour stores its own bit towards this node, so a change here affects theirs too. A
// diagonal that passes this node's corner runs between two of its neighbours, so the eight cover
// that case as well.
void GridGraph::RecalculateConnectionsAround(GridGraphNode& node)
{
    RecalculateConnections(node);
    for (int direction = 0; direction < 8; ++direction) {
        if (GridGraphNode* other = GetNode(node.x + kDirectionX[direction], node.z + kDirectionZ[direction])) {
            RecalculateConnections(*other);
        }
    }
}

// One pass: every walkable cell that lacks a straight connection (an edge counts as a lack)
// becomes unwalkable. Decided for all cells first, then applied.
void GridGraph::ErodeOnce(std::vector<GridGraphNode*>& scope)
{
    std::vector<GridGraphNode*> eroded;
    for (GridGraphNode* node : scope) {
        // The low four bits are the straight directions; missing diagonals alone do not erode a
        // cell.
        if (node->walkable && (node->connections & 0x0Fu) != 0x0Fu) {
            eroded.push_back(node);
        }
    }
    for (GridGraphNode* node : eroded) {
        node->walkable = false;
    }
    // Starts once all the flags are cleared, so the new connections see the final state. The next
    // pass depends on them to find the new border.
    for (GridGraphNode* node : eroded) {
        RecalculateConnectionsAround(*node);
    }
}

void GridGraph::ApplyErosion()
{
    std::vector<GridGraphNode*> scope;
    scope.reserve(nodes.size());
    for (GridGraphNode& node : nodes) {
        scope.push_back(&node);
    }
    // Each pass strips one more ring: an open 10 x 10 graph keeps 8 x 8 cells after one pass and 6
    // x 6 after two.
    for (int i = 0; i < settings.erosionIterations; ++i) {
        ErodeOnce(scope);
    }
}

void GridGraph::ApplyUpdate(const GraphUpdateObject& update, const IGraphScanSource* source)
{
    const glm::vec3 lo = update.bounds.Min();
    const glm::vec3 hi = update.bounds.Max();
    if (!Finite(lo) || !Finite(hi)) {
        return;
    }
    constexpr float kEpsilon = 1e-4f;
    std::vector<GridGraphNode*> affected;
    const float size = settings.nodeSize;
    // First the cells the box overlaps, then the centre test below narrows them. With corner 0 and
    // size 1, a box from x 1.2 to 3.4 overlaps cells 1 to 3 but holds only the centres 1.5 and
    // 2.5. A box wholly beside the graph gives an empty range.
    const int x0 = std::max(0, static_cast<int>(std::floor((lo.x - corner.x) / size)));
    const int x1 = std::min(settings.width - 1, static_cast<int>(std::floor((hi.x - corner.x) / size)));
    const int z0 = std::max(0, static_cast<int>(std::floor((lo.z - corner.z) / size)));
    const int z1 = std::min(settings.depth - 1, static_cast<int>(std::floor((hi.z - corner.z) / size)));
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            GridGraphNode* node = GetNode(x, z);
            const glm::vec3 p = node->position;
            if (p.x >= lo.x - kEpsilon && p.x <= hi.x + kEpsilon && p.z >= lo.z - kEpsilon && p.z <= hi.z + kEpsilon) {
                affected.push_back(node);
            }
        }
    }
    if (Contains(update.bounds.center)) {
        GridGraphNode* under = &ClampedNodeAt(update.bounds.center);
        // The cell may be listed already, and a second entry would apply addPenalty to it twice.
        if (std::find(affected.begin(), affected.end(), under) == affected.end()) {
            affected.push_back(under);
        }
    }
    // The order lets later settings win: the penalty is reset before the addition, and forced
    // walkability comes last so the physics check cannot overwrite it.
    for (GridGraphNode* node : affected) {
        if (update.updatePhysics) {
            if (update.resetPenaltyOnPhysics) {
                node->SetPenalty(settings.initialPenalty);
            }
            ScanNode(*node, source);
        }
        if (update.addPenalty != 0) {
            // Summed in 64 bits so that the result can be clamped instead of wrapping: 100 with
            // -300 added gives 0, not a huge unsigned value.
            const std::int64_t penalty = static_cast<std::int64_t>(node->penalty) + update.addPenalty;
            node->SetPenalty(static_cast<std::uint32_t>(std::clamp<std::int64_t>(penalty, 0, std::numeric_limits<std::uint32_t>::max())));
        }
        if (update.modifyWalkability) {
            node->walkable = update.setWalkability;
        }
    }
    // A separate loop, because connections read neighbouring cells that the loop above may not
    // have reached yet.
    for (GridGraphNode* node : affected) {
        RecalculateConnectionsAround(*node);
    }
    if (update.updateErosion && settings.erosionIterations > 0 && !affected.empty()) {
        // Erosion only reaches as far as the iterations around the changed cells.
        std::vector<GridGraphNode*> scope;
        const int reach = settings.erosionIterations;
        for (int z = std::max(0, z0 - reach); z <= std::min(settings.depth - 1, z1 + reach); ++z) {
            for (int x = std::max(0, x0 - reach); x <= std::min(settings.width - 1, x1 + reach); ++x) {
                scope.push_back(GetNode(x, z));
            }
        }
        for (int i = 0; i < reach; ++i) {
            ErodeOnce(scope);
        }
    }
}

LinecastResult GridGraph::Linecast(const glm::vec3& from, const glm::vec3& to, const GridGraphNode* hint) const
{
    LinecastResult result;
    if (!Finite(from) || !Finite(to)) {
        // Unusable input also counts as blocked; the error text is what tells it apart from a real
        // obstacle.
        result.blocked = true;
        result.error = "line cast with a point that is not a finite number";
        return result;
    }
    // The cell under the start point; a hint node of this graph stands in for a start point
    // that lies off the graph, and the line then starts at the hint's centre.
    const GridGraphNode* current = nullptr;
    glm::vec3 origin = from;
    if (Contains(from)) {
        current = &const_cast<GridGraph*>(this)->ClampedNodeAt(from);
    } else if (hint && hint->graph == this) {
        current = hint;
        origin = hint->position;
    } else {
        result.blocked = true;
        result.error = "line cast start point is outside every node of graph '" + settings.name + "'";
        return result;
    }
    auto* mutableCurrent = const_cast<GridGraphNode*>(current);
    // The trace begins with the start cell, even when that cell turns out to be unwalkable.
    result.trace.push_back(mutableCurrent);
    if (!current->walkable) {
        result.blocked = true;
        result.hitPoint = origin;
        result.hitNode = mutableCurrent;
        return result;
    }

    // Cell-by-cell walk of the segment in cell space (cells are unit squares there).
    const float size = settings.nodeSize;
    const float u0 = (origin.x - corner.x) / size;
    const float v0 = (origin.z - corner.z) / size;
    const float du = (to.x - origin.x) / size;
    const float dv = (to.z - origin.z) / size;
    const int stepX = du > 0.0f ? 1 : (du < 0.0f ? -1 : 0);
    const int stepZ = dv > 0.0f ? 1 : (dv < 0.0f ? -1 : 0);
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Gives the fraction of the segment, 0 at the origin and 1 at `to`, at which the first cell
    // border on one axis is crossed. From 2.25 in cell 2 with delta 3, the border at 3 is met at
    // 0.25, and further ones follow every 1/3. An axis without movement returns infinity, so its
    // border is not chosen.
    auto firstCrossing = [](float start, float delta, int cell, int step) {
        if (step == 0) {
            return kInfinity;
        }
        const float boundary = static_cast<float>(step > 0 ? cell + 1 : cell);
        return (boundary - start) / delta;
    };
    float tMaxX = firstCrossing(u0, du, current->x, stepX);
    float tMaxZ = firstCrossing(v0, dv, current->z, stepZ);
    const float tDeltaX = stepX != 0 ? 1.0f / std::abs(du) : kInfinity;
    const float tDeltaZ = stepZ != 0 ? 1.0f / std::abs(dv) : kInfinity;
    constexpr float kCornerEpsilon = 1e-5f;

    while (true) {
        const float tNext = std::min(tMaxX, tMaxZ);
        // The next border lies beyond the end point, so the segment ends in the current cell. A
        // segment that does not move has two infinite values and leaves here at once.
        if (tNext > 1.0f) {
            break;
        }
        int moveX = 0;
        int moveZ = 0;
        // Both borders are met at practically the same place, so the line goes through a cell
        // corner and takes the diagonal step. Two straight steps would visit a side cell it merely
        // touches.
        if (std::abs(tMaxX - tMaxZ) <= kCornerEpsilon) {
            moveX = stepX;
            moveZ = stepZ;
            tMaxX += tDeltaX;
            tMaxZ += tDeltaZ;
        } else if (tMaxX < tMaxZ) {
            moveX = stepX;
            tMaxX += tDeltaX;
        } else {
            moveZ = stepZ;
            tMaxZ += tDeltaZ;
        }
        int direction = 0;
        // Ends for certain: a crossing at or before 1 means at least one axis moves, and the
        // tables hold all eight such moves. Moving (1, 0) finds direction 1.
        while (kDirectionX[direction] != moveX || kDirectionZ[direction] != moveZ) {
            ++direction;
        }
        // Covers the graph's edge too, since no connection leads outside, so GetNode below does
        // not return null.
        if (!current->HasConnection(direction)) {
            result.blocked = true;
            result.hitPoint = origin + (to - origin) * tNext;
            // The last cell the line got into, not the one that stopped it; the hit point is on
            // the border between them.
            result.hitNode = const_cast<GridGraphNode*>(current);
            return result;
        }
        current = GetNode(current->x + moveX, current->z + moveZ);
        result.trace.push_back(const_cast<GridGraphNode*>(current));
    }
    result.hitPoint = to;
    result.hitNode = const_cast<GridGraphNode*>(current);
    return result;
}

} // namespace Brasswick::Engine
