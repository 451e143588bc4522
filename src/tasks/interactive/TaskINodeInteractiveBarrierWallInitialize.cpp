/*
 * Fits a barrier wall's parts to the space in its data, then yields to the enable or disable task
 * that matches its starting flag, so that the laser and the walkable cells are set together.
 */
#include "tasks/interactive/TaskINodeInteractiveBarrierWallInitialize.h"

#include "entities/BarrierSpanLayout.h"
#include "entities/NodeBarrierWallData.h"
#include "entities/NodeBarrierWallFence.h"
#include "platform/scene/GameObject.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierWallDisable.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierWallEnable.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

namespace {

Brasswick::Engine::GameObject* ObjectOf(Entities::NodeBarrierFence* fence)
{
    // A missing fence becomes a null object, so the layout call needs no check of its own.
    return fence ? fence->GetGameObject() : nullptr;
}

} // namespace

Brasswick::Engine::Routine TaskINodeInteractiveBarrierWallInitialize::Execute()
{
    Entities::NodeBarrierWall* wall = nodeInteractive;
    const auto data = wall ? wall->GetNodeBarrierWallData() : nullptr;
    if (!data) co_return;
    // Unlike the laser barrier, which passes null for the first two arguments, a wall hands over
    // its collider and its obstacle to be laid out too.
    Entities::BarrierSpanLayout::ForWall(data->space)
        .ApplyTo(wall->GetObjectCollider(), wall->GetWallObstacle(), ObjectOf(wall->GetRightFence()), ObjectOf(wall->GetLeftFence()),
                 wall->GetContainerLaser());
    std::shared_ptr<Blackbox::Tasks::Task> state;
    if (data->activatedAtFirst) {
        state = std::make_shared<TaskINodeInteractiveBarrierWallEnable>(wall);
    } else {
        state = std::make_shared<TaskINodeInteractiveBarrierWallDisable>(wall);
    }
    co_yield Task::Execute(std::move(state));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
