/*
 * Queues the shared wake action first, then runs the task the object's kind supplies, if there is
 * one.
 */
#include "tasks/interactive/TaskINodeAwakableActivate.h"

#include "actions/ActionINodeAwakableActivate.h"
#include "entities/INodeAwakable.h"
#include "tasks/interactive/ITaskINodeAwakable.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeAwakableActivate::Execute()
{
    if (!item) co_return;
    AddAction(std::make_shared<Actions::ActionINodeAwakableActivate>(item));
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> task = item->GetTaskActivate();
    if (!task) co_return;
    // A task built on TaskINodeAwakable holds null until it is given its object, so this comes
    // before it runs.
    task->SetINodeAwakable(item);
    co_yield Task::Execute(std::move(task));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
