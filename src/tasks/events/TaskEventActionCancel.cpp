#include "tasks/events/TaskEventActionCancel.h"

#include "tasks/exploration/TaskExploRefreshIdle.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionCancel::Execute()
{
    co_yield TaskEventActionTrigger::Execute();
    co_yield Task::Execute(std::make_shared<TaskExploRefreshIdle>());
}

} // namespace Cindral::Dungeon::Exploration::Tasks
