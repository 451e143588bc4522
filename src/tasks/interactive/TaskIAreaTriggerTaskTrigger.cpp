/*
 * Ends at once, with no step, action or child task added.
 */
#include "tasks/interactive/TaskIAreaTriggerTaskTrigger.h"

#include "entities/IAreaTrigger.h"

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskIAreaTriggerTaskTrigger::Execute()
{
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
