/*
 * Queues the shared sleep action first, then runs the task the object's kind supplies, if there is
 * one.
 */
#include "tasks/interactive/TaskINodeAwakableDeactivate.h"

#include "actions/ActionINodeAwakableDeactivate.h"
#include "entities/INodeAwakable.h"
#include "tasks/interactive/ITaskINodeAwakable.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeAwakableDeactivate::Execute()
{
    if (!item) co_return;
    AddAction(std::make_shared<Actions::ActionINodeAwakableDeactivate>(item));
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> task = item->GetTaskDeactivate();
    if (!task) co_return;
    // Binding comes before the run: a task built on TaskINodeAwakable holds null until then and
    // would find no object.
    task->SetINodeAwakable(item);
    co_yield Task::Execute(std::move(task));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
