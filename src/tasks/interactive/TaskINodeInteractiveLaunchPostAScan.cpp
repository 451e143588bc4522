/*
 * Fetches the object's post-scan task and runs it to its end. The task receives its object through
 * the setter, which therefore has to come before the execution.
 */
#include "tasks/interactive/TaskINodeInteractiveLaunchPostAScan.h"

#include "entities/INodeInteractive.h"
#include "tasks/interactive/ITaskINodeInteractive.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveLaunchPostAScan::Execute()
{
    if (!item) co_return;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> task = item->GetTaskLaunchPostAScan();
    if (!task) co_return;
    task->SetINodeInteractive(item);
    co_yield Task::Execute(std::move(task));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
