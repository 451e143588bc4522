/*
 * Places a laser barrier's fences and laser from the space in its data, then yields to the enable
 * or disable task that matches its starting flag. Going through those tasks sets the laser and the
 * walkable cells together.
 */
#include "tasks/interactive/TaskINodeInteractiveBarrierInitialize.h"

#include "entities/BarrierSpanLayout.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeBarrierFence.h"
#include "platform/scene/GameObject.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierDisable.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierEnable.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

namespace {

Brasswick::Engine::GameObject* ObjectOf(Entities::NodeBarrierFence* fence)
{
    // A missing fence becomes a null object, so the layout call needs no check of its own.
    return fence ? fence->GetGameObject() : nullptr;
}

} // namespace

Brasswick::Engine::Routine TaskINodeInteractiveBarrierInitialize::Execute()
{
    Entities::NodeBarrier* barrier = nodeInteractive;
    const auto data = barrier ? barrier->GetNodeBarrierData() : nullptr;
    // Without data there is neither a space nor a starting flag, so nothing is placed or switched.
    if (!data) co_return;
    Entities::BarrierSpanLayout::ForBarrier(data->space)
        .ApplyTo(nullptr, nullptr, ObjectOf(barrier->GetRightFence()), ObjectOf(barrier->GetLeftFence()),
                 barrier->GetContainerLaser());
    std::shared_ptr<Blackbox::Tasks::Task> state;
    if (data->activatedAtFirst) {
        state = std::make_shared<TaskINodeInteractiveBarrierEnable>(barrier);
    } else {
        state = std::make_shared<TaskINodeInteractiveBarrierDisable>(barrier);
    }
    co_yield Task::Execute(std::move(state));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
