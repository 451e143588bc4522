#pragma once

#include "blackbox/TaskItem.h"
#include "tasks/battle/ITaskTriggerable.h"
#include "tasks/interactive/TaskINodeInteractiveExecuteCustoms.h"

#include <memory>
#include <optional>
#include <vector>

namespace Cindral::Dungeon::Interactive::Tasks {

// Base of the tasks content hands the battle for its fixed moments, T the subject it is bound to:
// running it runs its Trigger.
template <class T>
class TaskTriggerable : public Blackbox::Tasks::TaskItem<T>, public virtual Battle::Tasks::ITaskTriggerable {
public:
    TaskTriggerable() = default;
    explicit TaskTriggerable(T item) : Blackbox::Tasks::TaskItem<T>(std::move(item)) {}

    using Blackbox::Tasks::Task::Execute;
    Brasswick::Engine::Routine Execute() override { co_yield Trigger(); }
    virtual Brasswick::Engine::Routine Trigger() = 0;

protected:
    // Runs the trigger-all over the list; nothing without a list.
    Brasswick::Engine::Routine TriggerNodeInteractives(std::optional<std::vector<Entities::INodeInteractive*>> list)
    {
        if (!list) co_return;
        co_yield Blackbox::Tasks::Task::Execute(std::make_shared<TaskINodeInteractiveExecuteCustoms>(*list));
    }
};

} // namespace Cindral::Dungeon::Interactive::Tasks
