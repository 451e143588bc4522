#include "grid/GridNode.h"

#include "grid/Grid.h"
#include "grid/GridConfigDefault.h"
#include "grid/IGridNodeDirection.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/GridGraphNode.h"
#include "platform/pathfinding/GraphUpdateObject.h"
#include "platform/pathfinding/Pathfinder.h"

namespace Cindral::Dungeon::Grids {

namespace {

// A cell outside any grid measures itself with the square layout.
const IGridConfig& ConfigOf(const Grid* grid)
{
    static const GridConfigDefault square;
    return grid ? grid->GetConfig() : square;
}

// A zero-size box at the node: the update reaches that node's cell only, on its graph only.
// False when there is nothing to update (no node, a removed graph, no active path finder).
bool QueueOnNode(const Brasswick::Engine::GridGraphNode* node, Brasswick::Engine::GraphUpdateObject update)
{
    Brasswick::Engine::Pathfinder* pathfinder = Brasswick::Engine::Pathfinder::Active();
    if (!node || !pathfinder || node->GraphIndex() < 0) return false;
    update.bounds = Brasswick::Engine::GraphBounds{node->Position(), glm::vec3(0.0f)};
    update.graphMask = 1u << (static_cast<unsigned>(node->GraphIndex()) % 32u);
    pathfinder->UpdateGraphs(update);
    return true;
}

} // namespace

glm::vec3 GridNode::Position() const
{
    return graphNode ? graphNode->Position() : position;
}

bool GridNode::Walkable() const
{
    return graphNode && graphNode->Walkable();
}

GridNode* GridNode::GetRawNode(const IGridNodeDirection& direction) const
{
    if (!grid) return nullptr;
    const glm::ivec3 offset = direction.GetOffset();
    return grid->GetNode(x + offset.x, y + offset.y, z + offset.z);
}

GridNode* GridNode::GetNode(const IGridNodeDirection& direction) const
{
    if (!grid || !graphNode) return GetRawNode(direction);
    const glm::ivec3 offset = direction.GetOffset();
    for (int index = 0; index < static_cast<int>(Brasswick::Engine::GridGraph::kDirectionX.size()); ++index) {
        if (Brasswick::Engine::GridGraph::kDirectionX[index] == offset.x &&
            Brasswick::Engine::GridGraph::kDirectionZ[index] == offset.z) {
            return graphNode->HasConnection(index) ? GetRawNode(direction) : nullptr;
        }
    }
    return nullptr;
}

std::vector<GridNode*> GridNode::GetBFSConnectedNodes() const
{
    std::vector<GridNode*> neighbours;
    if (!grid) return neighbours;
    neighbours.reserve(Brasswick::Engine::GridGraph::kDirectionX.size());
    for (std::size_t index = 0; index < Brasswick::Engine::GridGraph::kDirectionX.size(); ++index) {
        if (graphNode && !graphNode->HasConnection(static_cast<int>(index))) continue;
        GridNode* neighbour = grid->GetNode(x + Brasswick::Engine::GridGraph::kDirectionX[index], y,
                                            z + Brasswick::Engine::GridGraph::kDirectionZ[index]);
        if (neighbour) neighbours.push_back(neighbour);
    }
    return neighbours;
}

std::array<glm::vec3, 5> GridNode::GetInnerPoints() const
{
    const glm::vec3 center = Position();
    const float f = ConfigOf(grid).GetInnerPointFactor();
    return {center, center + glm::vec3(f, 0.0f, f), center + glm::vec3(-f, 0.0f, f), center + glm::vec3(-f, 0.0f, -f),
            center + glm::vec3(f, 0.0f, -f)};
}

Brasswick::Engine::Bounds GridNode::GetBounds() const
{
    const glm::vec3 size = ConfigOf(grid).GetNodeSize();
    return Brasswick::Engine::Bounds{Position(), glm::vec3(size.x * 0.5f, 0.0f, size.z * 0.5f)};
}

} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::Grids {

void GridNode::SetWalkable(bool value, bool scan)
{
    if (!grid) return;
    Brasswick::Engine::GraphUpdateObject update;
    update.updatePhysics = false;
    update.modifyWalkability = true;
    update.setWalkability = value;
    QueueOnNode(graphNode, update);
    if (value && scan) Scan();
}

void GridNode::Scan()
{
    if (!grid) return;
    QueueOnNode(graphNode, Brasswick::Engine::GraphUpdateObject{});
}

} // namespace Cindral::Dungeon::Grids
