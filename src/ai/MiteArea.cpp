/*
 * Pairs a swarm unit with its flood and filters cell lists down to what that flood reached.
 */
#include "ai/MiteArea.h"

#include "entities/NodeMites.h"
#include "grid/BFSGridNode.h"

#include <unordered_set>
#include <utility>

namespace Cindral::Dungeon::AI {

MiteArea::MiteArea() = default;

MiteArea::MiteArea(std::shared_ptr<Grids::BFSGridNode> bfsGridNode, Entities::NodeMites* nodeMite)
    : bfsGridNode(std::move(bfsGridNode)), nodeMite(nodeMite)
{
}

MiteArea::~MiteArea() = default;

std::vector<Grids::GridNode*> MiteArea::GetIntersect(const std::vector<Grids::GridNode*>& gridNodes) const
{
    std::vector<Grids::GridNode*> intersect;
    if (!bfsGridNode) return intersect;
    // Collecting the reached cells in a set first spares a walk over the flood for each listed
    // cell.
    std::unordered_set<const Grids::GridNode*> reached;
    for (const auto* data : bfsGridNode->GetNodesData()) {
        if (data) reached.insert(data->node);
    }
    for (Grids::GridNode* cell : gridNodes) {
        // Null entries are dropped. For cells A, B, A with only A reached, the result is A, A.
        if (cell && reached.contains(cell)) intersect.push_back(cell);
    }
    return intersect;
}

} // namespace Cindral::Dungeon::AI
