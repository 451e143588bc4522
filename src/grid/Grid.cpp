#include "grid/Grid.h"

#include "grid/GridConfigDefault.h"
#include "grid/GridNode.h"
#include "platform/pathfinding/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Cindral::Dungeon::Grids {

namespace {

std::shared_ptr<const IGridConfig> OrDefault(std::shared_ptr<const IGridConfig> config)
{
    return config ? std::move(config) : std::make_shared<GridConfigDefault>();
}

} // namespace

Grid::Grid(int sizeX, int sizeZ, glm::vec3 origin, std::shared_ptr<const IGridConfig> configIn)
    : width(std::max(sizeX, 0)), depth(std::max(sizeZ, 0)), origin(origin), config(OrDefault(std::move(configIn)))
{
    BuildNodes();
}

Grid::Grid(int sizeX, int sizeZ, std::shared_ptr<Brasswick::Engine::GridGraph> graphIn,
           std::shared_ptr<const IGridConfig> configIn)
    : width(std::max(sizeX, 0)), depth(std::max(sizeZ, 0)), graph(std::move(graphIn)), config(OrDefault(std::move(configIn)))
{
    const Brasswick::Engine::GridGraphNode* first = graph ? graph->GetNode(0, 0) : nullptr;
    if (first) origin = first->Position();
    BuildNodes();
}

void Grid::BuildNodes()
{
    nodes.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(depth));
    for (int x = 0; x < width; ++x) {
        for (int z = 0; z < depth; ++z) {
            Brasswick::Engine::GridGraphNode* graphNode = graph ? graph->GetNode(x, z) : nullptr;
            nodes.push_back(std::make_unique<GridNode>(this, x, 0, z, origin + glm::vec3(x, 0.0f, z), graphNode));
        }
    }
}

Grid::~Grid() = default;

GridNode* Grid::GetNode(int x, int z) const
{
    return GetNode(x, 0, z);
}

GridNode* Grid::GetNode(int x, int y, int z) const
{
    if (x < 0 || y < 0 || z < 0 || y >= 1 || x >= width || z >= depth) return nullptr;
    return nodes[static_cast<std::size_t>(x) * static_cast<std::size_t>(depth) + static_cast<std::size_t>(z)].get();
}

GridNode* Grid::GetNode(const Brasswick::Engine::GridGraphNode& graphNode) const
{
    if (!graph || graphNode.Graph() != graph.get()) return nullptr;
    return GetNode(graphNode.X(), graphNode.Z());
}

GridNode* Grid::GetNode(const glm::vec3& position) const
{
    const glm::vec3 local = position - origin;
    if (std::isfinite(local.x) && std::isfinite(local.z)) {
        const double x = std::round(local.x);
        const double z = std::round(local.z);
        if (x >= 0 && z >= 0 && x < width && z < depth) {
            return GetNode(static_cast<int>(x), static_cast<int>(z));
        }
    }
    GridNode* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& node : nodes) {
        const float dx = node->Position().x - position.x;
        const float dz = node->Position().z - position.z;
        const float distance = dx * dx + dz * dz;
        if (!nearest || distance < best) {
            nearest = node.get();
            best = distance;
        }
    }
    return nearest;
}

} // namespace Cindral::Dungeon::Grids
