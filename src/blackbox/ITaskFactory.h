#pragma once

#include "blackbox/ITask.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::Tasks {

// A placeholder that builds the real task when it is executed as a child. Implementations
// derive from Task and answer Execute (task) with Task::Execute (task), so the product
// inherits the factory's parameters.
class ITaskFactory : public virtual ITask {
public:
    using ITask::Execute;
    virtual std::shared_ptr<ITask> GetTask() = 0;
    virtual Brasswick::Engine::Routine Execute(std::shared_ptr<ITask> task) = 0;
};

} // namespace Cindral::Dungeon::Blackbox::Tasks
