#include "entities/NodeVexilArchive.h"

#include "entities/VexilArchive.h"
#include "entities/NodeVexilArchiveData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilArchive::NodeVexilArchive() : data(std::make_shared<NodeVexilArchiveData>()) {}

NodeVexilArchive::~NodeVexilArchive() = default;

std::shared_ptr<Saves::ISavedInjectable> NodeVexilArchive::Data() const
{
    return data;
}

void NodeVexilArchive::Data(std::shared_ptr<Saves::ISavedInjectable> value)
{
    data = std::dynamic_pointer_cast<NodeVexilArchiveData>(std::move(value));
}

void NodeVexilArchive::Setup(VexilArchive* entity)
{
    if (!data) throw std::logic_error("NodeVexilArchive: no data record to set up");
    entityOwner = entity ? entity->weak_from_this().lock() : nullptr;
    data->Setup(entity);
}

IEntity* NodeVexilArchive::GetEntity() const
{
    return data ? data->entity : nullptr;
}

} // namespace Cindral::Dungeon::Entities
