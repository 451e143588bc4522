#include "entities/NodeAshbaradPillar.h"

#include "entities/AshbaradPillar.h"
#include "entities/NodeAshbaradPillarData.h"

namespace Cindral::Dungeon::Entities {

NodeAshbaradPillar::NodeAshbaradPillar() : data(std::make_shared<NodeAshbaradPillarData>()) {}

NodeAshbaradPillar::~NodeAshbaradPillar() = default;

std::shared_ptr<Saves::ISavedInjectable> NodeAshbaradPillar::Data() const
{
    return data;
}

void NodeAshbaradPillar::Data(std::shared_ptr<Saves::ISavedInjectable> value)
{
    data = std::dynamic_pointer_cast<NodeAshbaradPillarData>(std::move(value));
}

void NodeAshbaradPillar::Setup(AshbaradPillar* entity)
{
    if (!data) throw std::logic_error("NodeAshbaradPillar: no data record to set up");
    entityOwner = entity ? entity->weak_from_this().lock() : nullptr;
    data->Setup(entity);
}

IEntity* NodeAshbaradPillar::GetEntity() const
{
    return data ? data->entity : nullptr;
}

} // namespace Cindral::Dungeon::Entities
