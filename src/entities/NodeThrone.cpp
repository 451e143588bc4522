#include "entities/NodeThrone.h"

#include "entities/NodeThroneData.h"
#include "helpers/Search.h"

namespace Cindral::Dungeon::Entities {

NodeThrone::NodeThrone()
{
    Node::Data(std::make_shared<NodeThroneData>());
}

std::shared_ptr<NodeThroneData> NodeThrone::GetNodeThroneData() const
{
    return std::dynamic_pointer_cast<NodeThroneData>(GetNodeData());
}

void NodeThrone::RefreshSearch()
{
    Node::RefreshSearch();
    Config::Search::NodeThrones.Add(this);
}

void NodeThrone::Despawn()
{
    Config::Search::NodeThrones.Remove(this);
    Node::Despawn();
}

} // namespace Cindral::Dungeon::Entities
