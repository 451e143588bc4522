#include "entities/NodeBarrier.h"

#include "entities/Barrier.h"
#include "entities/Node.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeMapObject.inl"
#include "helpers/Search.h"
#include "platform/scene/FieldReader.h"
#include "tasks/buffs/TaskLoadDataNodeBarrier.h"

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeBarrier, NodeBarrierData, Barrier>;

NodeBarrier::NodeBarrier() = default;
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

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeBarrier::GetLoadTaskPostAScan()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeBarrier>(this);
}

} // namespace Cindral::Dungeon::Entities
