#include "entities/NodeGenerator.h"

#include "entities/Generator.h"
#include "entities/NodeGeneratorData.h"

namespace Cindral::Dungeon::Entities {

NodeGenerator::NodeGenerator() : data(std::make_shared<NodeGeneratorData>()) {}

NodeGenerator::~NodeGenerator() = default;

std::shared_ptr<Saves::ISavedInjectable> NodeGenerator::Data() const
{
    return data;
}

void NodeGenerator::Data(std::shared_ptr<Saves::ISavedInjectable> value)
{
    data = std::dynamic_pointer_cast<NodeGeneratorData>(std::move(value));
}

void NodeGenerator::Setup(Generator* entity)
{
    if (!data) throw std::logic_error("NodeGenerator: no data record to set up");
    entityOwner = entity ? entity->weak_from_this().lock() : nullptr;
    data->Setup(entity);
}

IEntity* NodeGenerator::GetEntity() const
{
    return data ? data->entity : nullptr;
}

} // namespace Cindral::Dungeon::Entities
