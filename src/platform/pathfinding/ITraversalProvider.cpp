/*
 * Gives the fallback answers from the node's own walkability and penalty; the path plays no part
 * in either.
 */
#include "platform/pathfinding/ITraversalProvider.h"

#include "platform/pathfinding/GridGraphNode.h"

namespace Brasswick::Engine {

bool ITraversalProvider::DefaultCanTraverse(const Path&, const GridGraphNode& node)
{
    return node.Walkable();
}

std::uint32_t ITraversalProvider::DefaultTraversalCost(const Path&, const GridGraphNode& node)
{
    return node.Penalty();
}

} // namespace Brasswick::Engine
