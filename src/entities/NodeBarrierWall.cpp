#include "entities/NodeBarrierWall.h"

#include "entities/BarrierWall.h"
#include "entities/Node.h"
#include "entities/NodeBarrierWallData.h"
#include "helpers/Search.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Dungeon::Entities {

NodeBarrierWall::NodeBarrierWall() : data(std::make_shared<NodeBarrierWallData>()) {}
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

std::shared_ptr<Saves::ISavedInjectable> NodeBarrierWall::Data() const
{
    return data;
}

void NodeBarrierWall::Data(std::shared_ptr<Saves::ISavedInjectable> value)
{
    data = std::dynamic_pointer_cast<NodeBarrierWallData>(std::move(value));
}

void NodeBarrierWall::Setup(BarrierWall* entity)
{
    if (!data) throw std::logic_error("NodeBarrierWall: no data record to set up");
    entityOwner = entity ? entity->weak_from_this().lock() : nullptr;
    data->Setup(entity);
}

IEntity* NodeBarrierWall::GetEntity() const
{
    return data ? data->entity : nullptr;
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

} // namespace Cindral::Dungeon::Entities
