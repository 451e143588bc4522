/*
 * Queues the shared switch-on action first, then runs the task the object's kind supplies, if
 * there is one.
 */
#include "tasks/interactive/TaskINodeInteractiveEnable.h"

#include "actions/ActionINodeInteractiveEnable.h"
#include "entities/INodeInteractive.h"
#include "tasks/interactive/ITaskINodeInteractive.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveEnable::Execute()
{
    if (!item) co_return;
    AddAction(std::make_shared<Actions::ActionINodeInteractiveEnable>(item));
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> task = item->GetTaskEnable();
    if (!task) co_return;
    // Binding comes before the run: a task built on TaskINodeInteractive holds null until then.
    task->SetINodeInteractive(item);
    co_yield Task::Execute(std::move(task));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
