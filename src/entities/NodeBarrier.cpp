#include "entities/NodeBarrier.h"

#include "entities/Barrier.h"
#include "entities/Node.h"
#include "entities/NodeBarrierData.h"
#include "helpers/Search.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Dungeon::Entities {

NodeBarrier::NodeBarrier() : data(std::make_shared<NodeBarrierData>()) {}
NodeBarrier::~NodeBarrier() = default;

void NodeBarrier::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    objectCollider = fields.GetString("objectCollider", objectCollider);
    rightFence = fields.GetString("rightFence", rightFence);
    leftFence = fields.GetString("leftFence", leftFence);
    containerLaser = fields.GetString("containerLaser", containerLaser);
    data->isEnable = fields.GetBool("isEnable", data->isEnable);
    data->autoExecute = fields.GetBool("autoExecute", data->autoExecute);
}

std::shared_ptr<Saves::ISavedInjectable> NodeBarrier::Data() const
{
    return data;
}

void NodeBarrier::Data(std::shared_ptr<Saves::ISavedInjectable> value)
{
    data = std::dynamic_pointer_cast<NodeBarrierData>(std::move(value));
}

void NodeBarrier::Setup(Barrier* entity)
{
    if (!data) throw std::logic_error("NodeBarrier: no data record to set up");
    entityOwner = entity ? entity->weak_from_this().lock() : nullptr;
    data->Setup(entity);
}

IEntity* NodeBarrier::GetEntity() const
{
    return data ? data->entity : nullptr;
}

void NodeBarrier::RefreshSearch()
{
    NodeAttachment::RefreshSearch();
    Config::Search::NodeBarriers.Add(this);
    Config::Search::INodeSaveables.Add(this);
}

void NodeBarrier::Despawn()
{
    Config::Search::NodeBarriers.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    NodeAttachment::Despawn();
}

} // namespace Cindral::Dungeon::Entities
