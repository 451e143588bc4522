/*
 * Runs a barrier wall: the shared laser behaviour plus a solid wall object shown while it is on.
 * LoadFields reads the wall's path, Prepare finds the object and hides it, and Enable and Disable
 * toggle it before switching the laser. The interactive methods supply the wall's own task
 * classes, and the registry methods use a list separate from that of the plain laser barriers.
 */
#include "entities/NodeBarrierWall.h"

#include "entities/BarrierWall.h"
#include "entities/Node.h"
#include "entities/NodeBarrierWallData.h"
#include "entities/NodeBarrierWallFence.h"
#include "entities/NodeLaserBarrier.inl"
#include "helpers/Search.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tasks/buffs/TaskLoadDataNodeBarrierWall.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierWallDisable.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierWallEnable.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierWallExecute.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierWallInitialize.h"

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeBarrierWall, NodeBarrierWallData, BarrierWall>;
// Instantiated here, where the wall's record, entity and fence classes are complete, from the
// bodies in the .inl.
template class NodeLaserBarrier<NodeBarrierWall, NodeBarrierWallData, BarrierWall, NodeBarrierWallFence>;

using Interactive::Tasks::TaskINodeInteractiveBarrierWallExecute;

NodeBarrierWall::NodeBarrierWall() = default;
NodeBarrierWall::~NodeBarrierWall() = default;

void NodeBarrierWall::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The base reads the fields shared with the laser barrier first; this class adds only the
    // wall's path, keeping the current one when the field is absent.
    NodeLaserBarrier::LoadFields(fields);
    wallObstaclePath = fields.GetString("wallObstacle", wallObstaclePath);
}

void NodeBarrierWall::Prepare()
{
    // The laser's missing parts are held back instead of being reported at once, so that the wall
    // can join them in a single warning.
    std::string missing = PrepareLaser();
    // An empty path is not searched for and counts as a missing wall.
    wallObstacle = wallObstaclePath.empty() ? nullptr : GetGameObject()->FindChild(wallObstaclePath);
    if (Brasswick::Engine::GameObject* wall = wallObstacle.Get()) wall->SetActive(false);
    // The separator is added only after earlier entries: an empty list becomes "no wall obstacle",
    // a filled one gains ", no wall obstacle".
    if (!wallObstacle.Get()) missing += (missing.empty() ? "" : ", ") + std::string("no wall obstacle");
    WarnMissingParts(missing);
}

// The list is handed this object's own pointer, so joining and leaving must use the same list.
void NodeBarrierWall::JoinKindRegistry() { Config::Search::NodeBarrierWalls.Add(this); }
void NodeBarrierWall::LeaveKindRegistry() { Config::Search::NodeBarrierWalls.Remove(this); }

void NodeBarrierWall::Enable()
{
    // The reference may be empty, as Prepare only warns about a missing wall; the laser still
    // switches without it.
    if (Brasswick::Engine::GameObject* wall = wallObstacle.Get()) wall->SetActive(true);
    SwitchLaser(true);
}

void NodeBarrierWall::Disable()
{
    if (Brasswick::Engine::GameObject* wall = wallObstacle.Get()) wall->SetActive(false);
    SwitchLaser(false);
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeBarrierWall::GetLoadTaskPostAScan()
{
    // The loader is given this wall to work on, whereas the interactive tasks below are made
    // without it.
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeBarrierWall>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeBarrierWall::GetTaskInitialize()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveBarrierWallInitialize>();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeBarrierWall::GetTaskLaunchPostAScan()
{
    // The same task class as GetTaskInitialize, so a change to that task affects both moments.
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveBarrierWallInitialize>();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeBarrierWall::GetTaskExecute()
{
    return std::make_shared<TaskINodeInteractiveBarrierWallExecute>();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeBarrierWall::GetTaskEnable()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveBarrierWallEnable>();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeBarrierWall::GetTaskDisable()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveBarrierWallDisable>();
}

std::function<bool(INodeInteractive*)> NodeBarrierWall::CanExecute() const
{
    // One shared function object serves all walls; callers receive a copy and pass in the object
    // to be judged.
    static const std::function<bool(INodeInteractive*)> shared = &TaskINodeInteractiveBarrierWallExecute::CanExecute;
    return shared;
}

} // namespace Cindral::Dungeon::Entities
