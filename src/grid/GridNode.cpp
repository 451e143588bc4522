#include "grid/GridNode.h"

#include "grid/Grid.h"
#include "grid/IGridNodeDirection.h"
#include "platform/pathfinding/GridGraphNode.h"

namespace Cindral::Dungeon::Grids {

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
    return GetRawNode(direction);
}

} // namespace Cindral::Dungeon::Grids
