#include "entities/NodeVexilTurret.h"

#include "entities/VexilTurret.h"
#include "entities/NodeVexilTurretData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilTurret::NodeVexilTurret() : data(std::make_shared<NodeVexilTurretData>()) {}

NodeVexilTurret::~NodeVexilTurret() = default;

std::shared_ptr<Saves::ISavedInjectable> NodeVexilTurret::Data() const
{
    return data;
}

void NodeVexilTurret::Data(std::shared_ptr<Saves::ISavedInjectable> value)
{
    data = std::dynamic_pointer_cast<NodeVexilTurretData>(std::move(value));
}

void NodeVexilTurret::Setup(VexilTurret* entity)
{
    if (!data) throw std::logic_error("NodeVexilTurret: no data record to set up");
    entityOwner = entity ? entity->weak_from_this().lock() : nullptr;
    data->Setup(entity);
}

IEntity* NodeVexilTurret::GetEntity() const
{
    return data ? data->entity : nullptr;
}

} // namespace Cindral::Dungeon::Entities
