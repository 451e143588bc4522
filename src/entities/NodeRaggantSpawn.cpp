#include "entities/NodeRaggantSpawn.h"

#include "entities/RaggantSpawn.h"
#include "entities/NodeRaggantSpawnData.h"

namespace Cindral::Dungeon::Entities {

NodeRaggantSpawn::NodeRaggantSpawn() : data(std::make_shared<NodeRaggantSpawnData>()) {}

NodeRaggantSpawn::~NodeRaggantSpawn() = default;

std::shared_ptr<Saves::ISavedInjectable> NodeRaggantSpawn::Data() const
{
    return data;
}

void NodeRaggantSpawn::Data(std::shared_ptr<Saves::ISavedInjectable> value)
{
    data = std::dynamic_pointer_cast<NodeRaggantSpawnData>(std::move(value));
}

void NodeRaggantSpawn::Setup(RaggantSpawn* entity)
{
    if (!data) throw std::logic_error("NodeRaggantSpawn: no data record to set up");
    entityOwner = entity ? entity->weak_from_this().lock() : nullptr;
    data->Setup(entity);
}

IEntity* NodeRaggantSpawn::GetEntity() const
{
    return data ? data->entity : nullptr;
}

} // namespace Cindral::Dungeon::Entities
