/*
 * Builds the grid's cells and finds them by index, graph node or world position. One constructor
 * derives the cells from a pathfinding graph through Build; the other lays them out from an origin
 * without a graph. Both keep cells in a flat array at x * sizeZ + z and create all of them before
 * initializing any. Position lookups try rounding to an index first and fall back to a scan.
 */
#include "grid/Grid.h"

#include "grid/GridConfigDefault.h"
#include "grid/GridNode.h"
#include "platform/pathfinding/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Cindral::Dungeon::Grids {

namespace {

// Keeps config non-null, so the constructors and Build can use it unchecked.
std::shared_ptr<const IGridConfig> OrDefault(std::shared_ptr<const IGridConfig> config)
{
    return config ? std::move(config) : std::make_shared<GridConfigDefault>();
}

// Halves go to the even whole number (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
double RoundHalfToEven(double value)
{
    const double floor = std::floor(value);
    const double rest = value - floor;
    if (rest > 0.5) return floor + 1.0;
    if (rest < 0.5) return floor;
    // An exact half picks the even neighbour: -0.5 has floor -1, fmod gives -1 rather than 0, and
    // the result is 0.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

} // namespace

Grid::Grid(int sizeXIn, int sizeZIn, std::shared_ptr<Brasswick::Engine::GridGraph> graphIn,
           std::shared_ptr<const IGridConfig> configIn)
    : config(OrDefault(std::move(configIn))), graph(std::move(graphIn)), sizeX(std::max(sizeXIn, 0)),
      sizeZ(std::max(sizeZIn, 0))
{
    allGridNodes.resize(static_cast<std::size_t>(sizeX) * static_cast<std::size_t>(sizeZ));
    // Without a graph every slot stays null, so index lookups return null.
    if (!graph) return;
    const float nodeSize = graph->NodeSize();
    graphBounds = {graph->Center(), glm::vec3(graph->Width() * nodeSize, 100.0f, graph->Depth() * nodeSize)};
    // These limits count graph nodes while sizeX and sizeZ count cells; GetNearest has to pass
    // both.
    rangeX = graph->Width();
    rangeZ = graph->Depth();
    Build();
}

Grid::Grid(int sizeXIn, int sizeZIn, glm::vec3 origin, std::shared_ptr<const IGridConfig> configIn)
    : config(OrDefault(std::move(configIn))), sizeX(std::max(sizeXIn, 0)), sizeZ(std::max(sizeZIn, 0)),
      rangeX(sizeX), rangeZ(sizeZ)
{
    allGridNodes.resize(static_cast<std::size_t>(sizeX) * static_cast<std::size_t>(sizeZ));
    const glm::vec3 size = config->GetNodeSize();
    // Cell positions are one unit apart, so five cells along x sit at 0 to 4 and their centre is
    // (5 - 1) * 0.5 = 2.
    graphBounds = {origin + glm::vec3((sizeX - 1) * 0.5f, 0.0f, (sizeZ - 1) * 0.5f),
                   glm::vec3(sizeX * size.x, 100.0f, sizeZ * size.z)};
    for (int x = 0; x < sizeX; ++x) {
        for (int z = 0; z < sizeZ; ++z) {
            allGridNodes[static_cast<std::size_t>(x) * sizeZ + z] =
                std::make_unique<GridNode>(this, x, 0, z, origin + glm::vec3(x, 0.0f, z));
        }
    }
    nodeCount = allGridNodes.size();
    for (int x = 0; x < sizeX; ++x) {
        for (int z = 0; z < sizeZ; ++z) allGridNodes[static_cast<std::size_t>(x) * sizeZ + z]->Initialize();
    }
}

void Grid::Build()
{
    const int resolution = config->GetGridResolution();
    const int indexResolution = config->GetIndexResolution();
    // A resolution below 1 defines no cells (and would divide by zero below).
    if (resolution < 1 || indexResolution < 1) return;
    // An index must be a multiple of both resolutions: with 2 and 3, only 0, 6, 12 and so on are
    // accepted.
    auto accepted = [&](int index) { return index % resolution == 0 && index % indexResolution == 0; };

    // Nodes: one per accepted column and row, counted from 0.
    int i = 0;
    for (int column = 0; column < graph->Width(); ++column) {
        if (!accepted(column)) continue;
        int j = 0;
        for (int row = 0; row < graph->Depth(); ++row) {
            if (!accepted(row)) continue;
            // Accepted columns and rows beyond the grid's size get no cell, and slots with no
            // matching graph column or row stay null.
            if (i < sizeX && j < sizeZ) {
                allGridNodes[static_cast<std::size_t>(i) * sizeZ + j] = std::make_unique<GridNode>(this, i, j);
                ++nodeCount;
            }
            ++j;
        }
        ++i;
    }
    // Graph nodes under them.
    for (Brasswick::Engine::GridGraphNode& graphNode : graph->Nodes()) {
        // With a resolution of 2, graph node (4, 6) goes to cell (2, 3); one that falls outside
        // the grid or on an empty slot is skipped.
        if (graphNode.X() % resolution != 0 || graphNode.Z() % resolution != 0) continue;
        if (GridNode* node = GetNode(graphNode.X() / resolution, 0, graphNode.Z() / resolution)) {
            node->SetGraphNode(&graphNode);
        }
    }
    // Tables, ground and the map back from graph nodes.
    for (const std::unique_ptr<GridNode>& node : allGridNodes) {
        if (!node) continue;
        node->Initialize();
        for (Brasswick::Engine::GridGraphNode* graphNode : node->GetGraphNodes()) {
            // The keys are addresses of nodes owned by the graph, so the map holds only while
            // those nodes stay in place.
            gridNodeByGraphNode[graphNode] = node.get();
        }
    }
}

// Defined here because destroying the unique_ptr cells needs GridNode to be a complete type.
Grid::~Grid() = default;

GridNode* Grid::GetNode(int x, int z) const
{
    return GetNode(x, 0, z);
}

GridNode* Grid::GetNode(int x, int y, int z) const
{
    // The grid has a single layer, so any y other than 0 finds nothing.
    if (x < 0 || y < 0 || z < 0 || y > 0 || x >= sizeX || z >= sizeZ) return nullptr;
    return allGridNodes[static_cast<std::size_t>(x) * static_cast<std::size_t>(sizeZ) + static_cast<std::size_t>(z)].get();
}

GridNode* Grid::GetNode(const Brasswick::Engine::GridGraphNode& graphNode) const
{
    const auto found = gridNodeByGraphNode.find(&graphNode);
    return found == gridNodeByGraphNode.end() ? nullptr : found->second;
}

bool Grid::HasGridNode(const Brasswick::Engine::GridGraphNode& graphNode) const
{
    return gridNodeByGraphNode.contains(&graphNode);
}

GridNode* Grid::GetNode(const glm::vec3& position) const
{
    return GetNearest(position);
}

GridNode* Grid::GetNearest(const glm::vec3& position) const
{
    // The offset from cell (0, 0) is read directly as indices, one unit per cell: an offset of
    // (2.4, 3.6) gives cell (2, 4).
    if (const GridNode* first = GetNode(0, 0, 0)) {
        const glm::vec3 local = position - first->Position();
        if (std::isfinite(local.x) && std::isfinite(local.z)) {
            const double a = RoundHalfToEven(local.x);
            const double b = RoundHalfToEven(local.z);
            // The range is checked on doubles, before the casts, because converting an
            // out-of-range double to int is undefined.
            if (a >= 0 && b >= 0 && a < rangeX && b < rangeZ) {
                if (GridNode* node = GetNode(static_cast<int>(a), 0, static_cast<int>(b))) return node;
            }
        }
    }
    return NearestByScan(position);
}

GridNode* Grid::NearestByScan(const glm::vec3& position) const
{
    GridNode* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (GridNode* node : GetNodes()) {
        const float dx = node->Position().x - position.x;
        const float dz = node->Position().z - position.z;
        const float distance = dx * dx + dz * dz;
        // Taking the first cell unconditionally gives a result even when a NaN position makes
        // every comparison false. Ties keep the earlier cell, height is ignored, and only a grid
        // without cells returns null.
        if (!nearest || distance < best) {
            nearest = node;
            best = distance;
        }
    }
    return nearest;
}

} // namespace Cindral::Dungeon::Grids
