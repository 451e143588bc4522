/*
 * Covers the node calls that reach into the owning graph, including the flag a penalty raises
 * there.
 */
#include "platform/pathfinding/GridGraphNode.h"

#include "platform/pathfinding/GridGraph.h"

namespace Brasswick::Engine {

int GridGraphNode::GraphIndex() const
{
    return graph ? graph->Index() : -1;
}

void GridGraphNode::SetPenalty(std::uint32_t value)
{
    penalty = value;
    // Setting a penalty back to 0 leaves the flag raised, since other nodes may still carry one.
    if (value != 0 && graph) {
        graph->hasPenalties = true;
    }
}

std::vector<GridGraphNode*> GridGraphNode::GetConnections() const
{
    std::vector<GridGraphNode*> found;
    for (int direction = 0; direction < 8; ++direction) {
        if (HasConnection(direction)) {
            found.push_back(graph->GetNode(x + GridGraph::kDirectionX[direction], z + GridGraph::kDirectionZ[direction]));
        }
    }
    return found;
}

} // namespace Brasswick::Engine
