#include "entities/NodeVexilTurretCross.h"

#include "entities/VexilTurretCross.h"
#include "entities/NodeVexilTurretCrossData.h"
#include "platform/scene/FieldReader.h"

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

void NodeVexilTurretCross::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    weaponTop = fields.GetString("weaponTop", weaponTop);
    weaponRight = fields.GetString("weaponRight", weaponRight);
    weaponBottom = fields.GetString("weaponBottom", weaponBottom);
    weaponLeft = fields.GetString("weaponLeft", weaponLeft);
}

IEntity* NodeVexilTurretCross::GetEntity() const
{
    return data ? data->entity : nullptr;
}

} // namespace Cindral::Dungeon::Entities
