#include "entities/NodeThrone.h"

#include "entities/NodeThroneData.h"
#include "entities/Throne.h"
#include "helpers/Search.h"

namespace Cindral::Dungeon::Entities {

NodeThrone::NodeThrone()
{
    Node::Data(std::make_shared<NodeThroneData>());
}

NodeThrone::~NodeThrone() = default;

void NodeThrone::Setup(Throne* entity)
{
    std::shared_ptr<NodeThroneData> record = GetNodeThroneData();
    if (!record) throw std::logic_error("NodeThrone: no data record to set up");
    entityOwner = entity ? entity->weak_from_this().lock() : nullptr;
    record->Setup(entity);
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
