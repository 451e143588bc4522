#include "entities/NodeThrone.h"

#include "entities/NodeThroneData.h"
#include "entities/Throne.h"
#include "helpers/Search.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tasks/buffs/TaskLoadDataNodeThrone.h"

#include <utility>

namespace Cindral::Dungeon::Entities {

NodeThrone::NodeThrone()
{
    Node::Data(std::make_shared<NodeThroneData>());
}

NodeThrone::~NodeThrone() = default;

void NodeThrone::Setup(Throne* entity)
{
    std::shared_ptr<NodeThroneData> record = GetNodeThroneData();
    if (!record) throw std::logic_error("NodeThrone: no data record to set up");
    entityOwner = entity ? entity->weak_from_this().lock() : nullptr;
    record->Setup(entity);
}

std::shared_ptr<NodeThroneData> NodeThrone::GetNodeThroneData() const
{
    return std::dynamic_pointer_cast<NodeThroneData>(GetNodeData());
}

void NodeThrone::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    Node::LoadFields(fields);
    colliderNotWalkableSpawn = fields.GetString("colliderNotWalkableSpawn", colliderNotWalkableSpawn);
}

void NodeThrone::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Node::CheckFieldPaths(fields);
    if (colliderNotWalkableSpawn.empty()) return;
    Brasswick::Engine::GameObject* seat = GetGameObject()->FindChild(colliderNotWalkableSpawn);
    if (!seat) fields.Fail("colliderNotWalkableSpawn", "no object '" + colliderNotWalkableSpawn + "' below this one");
    if (!seat->GetComponent<Brasswick::Engine::Collider>()) {
        fields.Fail("colliderNotWalkableSpawn", "the object '" + colliderNotWalkableSpawn + "' has no collider");
    }
}

Brasswick::Engine::Collider* NodeThrone::GetColliderNotWalkableSpawn() const
{
    if (colliderNotWalkableSpawn.empty()) return nullptr;
    Brasswick::Engine::GameObject* seat = GetGameObject()->FindChild(colliderNotWalkableSpawn);
    if (!seat || seat->IsDestroyPending()) return nullptr;
    return seat->GetComponent<Brasswick::Engine::Collider>();
}

int NodeThrone::GetCurrentExecution() const
{
    const auto record = GetNodeThroneData();
    return record ? record->currentExecution : 0;
}

void NodeThrone::RefreshSearch()
{
    Node::RefreshSearch();
    Config::Search::NodeThrones.Add(this);
    Config::Search::INodeSaveables.Add(this);
}

void NodeThrone::Despawn()
{
    Config::Search::NodeThrones.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    Node::Despawn();
}

std::vector<std::shared_ptr<Saves::ISavedInjectable>> NodeThrone::GetData() const
{
    return {GetNodeThroneData()};
}

void NodeThrone::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    if (index != 0 || !value) return;
    auto record = std::dynamic_pointer_cast<NodeThroneData>(std::move(value));
    if (!record) {
        Brasswick::Engine::Log::Error("[NodeThrone] " + GetGameObject()->Name() +
                                      ": the saved record is not a NodeThroneData; the throne keeps its own");
        return;
    }
    const std::shared_ptr<NodeThroneData> held = GetNodeThroneData();
    record->Inject(held.get(), record.get());
    Node::Data(std::move(record));
}

IEntity* NodeThrone::GetEntity() const
{
    const auto record = GetNodeThroneData();
    return record ? record->entity : nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeThrone::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeThrone>(this);
}

} // namespace Cindral::Dungeon::Entities
