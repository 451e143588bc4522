#include "entities/NodeSarcophagus.h"

#include "entities/Sarcophagus.h"
#include "entities/NodeSarcophagusData.h"

namespace Cindral::Dungeon::Entities {

NodeSarcophagus::NodeSarcophagus() : data(std::make_shared<NodeSarcophagusData>()) {}

NodeSarcophagus::~NodeSarcophagus() = default;

std::shared_ptr<Saves::ISavedInjectable> NodeSarcophagus::Data() const
{
    return data;
}

void NodeSarcophagus::Data(std::shared_ptr<Saves::ISavedInjectable> value)
{
    data = std::dynamic_pointer_cast<NodeSarcophagusData>(std::move(value));
}

void NodeSarcophagus::Setup(Sarcophagus* entity)
{
    if (!data) throw std::logic_error("NodeSarcophagus: no data record to set up");
    entityOwner = entity ? entity->weak_from_this().lock() : nullptr;
    data->Setup(entity);
}

IEntity* NodeSarcophagus::GetEntity() const
{
    return data ? data->entity : nullptr;
}

} // namespace Cindral::Dungeon::Entities
