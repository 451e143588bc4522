/*
 * Queues the hiding action and ends without waiting on a child; with no zone it queues nothing.
 */
#include "tasks/interactive/TaskIAreaTriggerDeactive.h"

#include "actions/ActionIAreaTriggerDeactive.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskIAreaTriggerDeactive::Execute()
{
    if (item) AddAction(std::make_shared<Actions::ActionIAreaTriggerDeactive>(item));
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
