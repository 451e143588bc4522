#include "entities/NodeVexilProps.h"

#include "entities/VexilProps.h"
#include "entities/Node.h"
#include "entities/NodeVexilPropsData.h"
#include "helpers/Search.h"

namespace Cindral::Dungeon::Entities {

NodeVexilProps::NodeVexilProps() : data(std::make_shared<NodeVexilPropsData>()) {}
NodeVexilProps::~NodeVexilProps() = default;

std::shared_ptr<Saves::ISavedInjectable> NodeVexilProps::Data() const
{
    return data;
}

void NodeVexilProps::Data(std::shared_ptr<Saves::ISavedInjectable> value)
{
    data = std::dynamic_pointer_cast<NodeVexilPropsData>(std::move(value));
}

void NodeVexilProps::Setup(VexilProps* entity)
{
    if (!data) throw std::logic_error("NodeVexilProps: no data record to set up");
    entityOwner = entity ? entity->weak_from_this().lock() : nullptr;
    data->Setup(entity);
}

IEntity* NodeVexilProps::GetEntity() const
{
    return data ? data->entity : nullptr;
}

void NodeVexilProps::RefreshSearch()
{
    NodeAttachment::RefreshSearch();
    Config::Search::NodeVexilProps.Add(this);
    Config::Search::INodeSaveables.Add(this);
}

void NodeVexilProps::Despawn()
{
    Config::Search::NodeVexilProps.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    NodeAttachment::Despawn();
}

} // namespace Cindral::Dungeon::Entities
