#include "entities/NodeThrone.h"

#include "entities/NodeThroneData.h"

namespace Cindral::Dungeon::Entities {

NodeThrone::NodeThrone()
{
    Node::Data(std::make_shared<NodeThroneData>());
}

std::shared_ptr<NodeThroneData> NodeThrone::GetNodeThroneData() const
{
    return std::dynamic_pointer_cast<NodeThroneData>(GetNodeData());
}

} // namespace Cindral::Dungeon::Entities
