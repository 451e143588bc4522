#include "entities/NodeVexilTurretCross.h"

#include "entities/VexilTurretCross.h"
#include "entities/NodeVexilTurretCrossData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilTurretCross::NodeVexilTurretCross() : data(std::make_shared<NodeVexilTurretCrossData>()) {}

NodeVexilTurretCross::~NodeVexilTurretCross() = default;

std::shared_ptr<Saves::ISavedInjectable> NodeVexilTurretCross::Data() const
{
    return data;
}

void NodeVexilTurretCross::Data(std::shared_ptr<Saves::ISavedInjectable> value)
{
    data = std::dynamic_pointer_cast<NodeVexilTurretCrossData>(std::move(value));
}

void NodeVexilTurretCross::Setup(VexilTurretCross* entity)
{
    if (!data) throw std::logic_error("NodeVexilTurretCross: no data record to set up");
    entityOwner = entity ? entity->weak_from_this().lock() : nullptr;
    data->Setup(entity);
}

IEntity* NodeVexilTurretCross::GetEntity() const
{
    return data ? data->entity : nullptr;
}

} // namespace Cindral::Dungeon::Entities
