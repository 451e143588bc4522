#include "entities/NodeVexilComputer.h"

#include "entities/VexilComputer.h"
#include "entities/NodeVexilComputerData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilComputer::NodeVexilComputer() : data(std::make_shared<NodeVexilComputerData>()) {}

NodeVexilComputer::~NodeVexilComputer() = default;

std::shared_ptr<Saves::ISavedInjectable> NodeVexilComputer::Data() const
{
    return data;
}

void NodeVexilComputer::Data(std::shared_ptr<Saves::ISavedInjectable> value)
{
    data = std::dynamic_pointer_cast<NodeVexilComputerData>(std::move(value));
}

void NodeVexilComputer::Setup(VexilComputer* entity)
{
    if (!data) throw std::logic_error("NodeVexilComputer: no data record to set up");
    entityOwner = entity ? entity->weak_from_this().lock() : nullptr;
    data->Setup(entity);
}

IEntity* NodeVexilComputer::GetEntity() const
{
    return data ? data->entity : nullptr;
}

} // namespace Cindral::Dungeon::Entities
