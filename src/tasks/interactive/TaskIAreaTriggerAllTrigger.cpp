/*
 * Runs a zone's effect in three stages, each yielded or queued after the one before: the linked
 * objects, the optional content task, then the camera's return.
 */
#include "tasks/interactive/TaskIAreaTriggerAllTrigger.h"

#include "blackbox/StepCameraCenter.h"
#include "entities/AreaTriggerAll.h"
#include "entities/AreaTriggerAllData.h"
#include "entities/INodeSkillable.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/interactive/ITaskIAreaTriggerTask.h"
#include "tasks/interactive/TaskINodeInteractiveExecuteCustoms.h"

#include <vector>

namespace Cindral::Dungeon::Interactive::Tasks {

namespace {
constexpr float kCameraTolerance = 2.0f;
}

Brasswick::Engine::Routine TaskIAreaTriggerAllTrigger::Trigger()
{
    if (!item) co_return;
    std::vector<Entities::INodeInteractive*> objects;
    for (const INodeInteractiveHandle& handle : item->GetAreaTriggerAllData().nodeInteractivesToTrigger) {
        // A handle whose object was destroyed gives null, and that null goes into the list as it
        // is.
        objects.push_back(handle.Get());
    }
    std::shared_ptr<Blackbox::Tasks::ITask> together = std::make_shared<TaskINodeInteractiveExecuteCustoms>(objects);
    co_yield Task::Execute(std::move(together));

    // The local shared pointer keeps the content task alive while this coroutine is suspended on
    // it.
    std::shared_ptr<ITaskIAreaTriggerTask> task = item->GetAreaTriggerAllData().task;
    if (task) {
        // The same object serves each firing, so its last run is cleared and the zone and unit are
        // set again before it starts.
        task->Reset();
        task->SetAreaTriggerTask(item);
        task->SetINodeSkillable(nodeSkillable);
        std::shared_ptr<Blackbox::Tasks::ITask> child = task;
        co_yield Task::Execute(std::move(child));
    }

    // The position is read only now, so the camera goes to where the unit stands after the
    // effects. Without a unit it stays put.
    if (nodeSkillable) {
        auto center = std::make_shared<Blackbox::Steps::StepCameraCenter>(Battle::BattleManager::ContainerCamera(),
                                                                          nodeSkillable->GetCenterPosition(), kCameraTolerance);
        AppendStep(center);
    }
}

} // namespace Cindral::Dungeon::Interactive::Tasks
