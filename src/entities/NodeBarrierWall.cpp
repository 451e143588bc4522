#include "entities/NodeBarrierWall.h"

#include "entities/BarrierWall.h"
#include "entities/Node.h"
#include "entities/NodeBarrierWallData.h"
#include "entities/NodeMapObject.inl"
#include "helpers/Search.h"
#include "platform/scene/FieldReader.h"
#include "tasks/buffs/TaskLoadDataNodeBarrierWall.h"

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeBarrierWall, NodeBarrierWallData, BarrierWall>;

NodeBarrierWall::NodeBarrierWall() = default;
NodeBarrierWall::~NodeBarrierWall() = default;

void NodeBarrierWall::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    objectCollider = fields.GetString("objectCollider", objectCollider);
    rightFence = fields.GetString("rightFence", rightFence);
    leftFence = fields.GetString("leftFence", leftFence);
    containerLaser = fields.GetString("containerLaser", containerLaser);
    wallObstacle = fields.GetString("wallObstacle", wallObstacle);
    data->isEnable = fields.GetBool("isEnable", data->isEnable);
    data->autoExecute = fields.GetBool("autoExecute", data->autoExecute);
}

void NodeBarrierWall::RefreshSearch()
{
    NodeAttachment::RefreshSearch();
    Config::Search::NodeBarrierWalls.Add(this);
    Config::Search::INodeSaveables.Add(this);
}

void NodeBarrierWall::Despawn()
{
    Config::Search::NodeBarrierWalls.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    NodeAttachment::Despawn();
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeBarrierWall::GetLoadTaskPostAScan()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeBarrierWall>(this);
}

} // namespace Cindral::Dungeon::Entities
