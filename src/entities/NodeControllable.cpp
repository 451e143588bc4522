#include "entities/NodeControllable.h"

#include "entities/IEntity.h"

#include "entities/Node.h"
#include "entities/NodeControllableData.h"
#include "tasks/battle/TurnEntityControllable.h"

#include <stdexcept>
#include <string>

namespace Cindral::Dungeon::Entities {

NodeControllable::NodeControllable() : data(std::make_shared<NodeControllableData>()) {}
NodeControllable::~NodeControllable() = default;

std::shared_ptr<Saves::ISavedInjectable> NodeControllable::Data() const
{
    return data;
}

void NodeControllable::Data(std::shared_ptr<Saves::ISavedInjectable> value)
{
    data = value && AcceptsData(*value) ? std::move(value) : nullptr;
}

bool NodeControllable::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeControllableData*>(&record) != nullptr;
}

IEntity* NodeControllable::GetEntity() const
{
    const auto* record = dynamic_cast<const NodeControllableData*>(data.get());
    return record ? record->entity : nullptr;
}

void NodeControllable::BindEntity(IEntity* entity, const char* kind)
{
    auto* record = dynamic_cast<NodeControllableData*>(data.get());
    if (!record) throw std::logic_error(std::string(kind) + ": no data record to set up");
    record->entity = entity;
    entityOwner = entity ? entity->weak_from_this().lock() : nullptr;
}

bool NodeControllable::IsActive() const
{
    const auto* record = dynamic_cast<const NodeControllableData*>(data.get());
    return record && record->isActive;
}

void NodeControllable::SetActive(bool value)
{
    if (auto* record = dynamic_cast<NodeControllableData*>(data.get())) record->isActive = value;
}

void NodeControllable::SetLumivellRange(std::unordered_set<Grids::GridNode*> mainNodes,
                                        std::unordered_set<Grids::GridNode*> weakNodes)
{
    mainLumivellRange = std::move(mainNodes);
    weakLumivellRange = std::move(weakNodes);
}

std::vector<std::shared_ptr<Battle::TurnEntityControllable>> NodeControllable::GetTurnEntityControllables()
{
    return {std::make_shared<Battle::TurnEntityControllable>(this, 0)};
}

} // namespace Cindral::Dungeon::Entities
