/*
 * Queues the shared switch-off action first, then runs the task the object's kind supplies, if
 * there is one.
 */
#include "tasks/interactive/TaskINodeInteractiveDisable.h"

#include "actions/ActionINodeInteractiveDisable.h"
#include "entities/INodeInteractive.h"
#include "tasks/interactive/ITaskINodeInteractive.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveDisable::Execute()
{
    if (!item) co_return;
    AddAction(std::make_shared<Actions::ActionINodeInteractiveDisable>(item));
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> task = item->GetTaskDisable();
    if (!task) co_return;
    // A task built on TaskINodeInteractive holds null until it is given its object, so this comes
    // before it runs.
    task->SetINodeInteractive(item);
    co_yield Task::Execute(std::move(task));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
