/*
 * Runs the switch-off task as a child, then queues the refresh of the zone's cells.
 */
#include "tasks/interactive/TaskIAreaSpawnActive.h"

#include "tasks/battle/ActionIAreaSpawnRefreshGridNode.h"
#include "tasks/interactive/TaskIAreaSpawnDeactive.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskIAreaSpawnActive::Execute()
{
    if (!item) co_return;
    std::shared_ptr<Blackbox::Tasks::ITask> off = std::make_shared<TaskIAreaSpawnDeactive>(item);
    // The child is yielded before the refresh is queued, which keeps off ahead of on; without a
    // zone neither happens.
    co_yield Task::Execute(std::move(off));
    AddAction(std::make_shared<Battle::Actions::ActionIAreaSpawnRefreshGridNode>(item));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
