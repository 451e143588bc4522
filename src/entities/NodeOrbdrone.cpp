#include "entities/NodeOrbdrone.h"

#include "entities/Orbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "helpers/Search.h"

#include <stdexcept>

namespace Cindral::Dungeon::Entities {

NodeOrbdrone::NodeOrbdrone() : data(std::make_shared<NodeOrbdroneData>()) {}
NodeOrbdrone::~NodeOrbdrone() = default;

std::shared_ptr<Saves::ISavedInjectable> NodeOrbdrone::Data() const
{
    return data;
}

void NodeOrbdrone::Data(std::shared_ptr<Saves::ISavedInjectable> value)
{
    data = std::dynamic_pointer_cast<NodeOrbdroneData>(std::move(value));
}

void NodeOrbdrone::Setup(Orbdrone* entity)
{
    if (!data) throw std::logic_error("NodeOrbdrone: no data record to set up");
    entityOwner = entity ? entity->weak_from_this().lock() : nullptr;
    data->Setup(entity);
}

IEntity* NodeOrbdrone::GetEntity() const
{
    return data ? data->entity : nullptr;
}

void NodeOrbdrone::Initialize()
{
    RefreshSearch();
}

void NodeOrbdrone::RefreshSearch()
{
    NodeAttachment::RefreshSearch();
    Config::Search::NodeOrbdrone.Add(this);
    Config::Search::INodeSaveables.Add(this);
}

void NodeOrbdrone::Despawn()
{
    Config::Search::NodeOrbdrone.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    NodeAttachment::Despawn();
}

void NodeOrbdrone::OnDestroy()
{
    Despawn();
}

} // namespace Cindral::Dungeon::Entities
