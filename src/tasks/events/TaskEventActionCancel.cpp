#include "tasks/events/TaskEventActionCancel.h"

#include "tasks/exploration/TaskExploRefreshIdle.h"
#include "timelines/StepUIDungeonEventHide.h"
#include "timelines/StepUIExploControlShow.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionCancel::Execute()
{
    co_yield TaskEventActionTrigger::Execute();
    // The page closes: the rest brings it back for an event still in progress.
    AppendStep(std::make_shared<Timelines::StepUIExploControlShow>());
    AppendStep(std::make_shared<Timelines::StepUIDungeonEventHide>());
    co_yield Task::Execute(std::make_shared<TaskExploRefreshIdle>());
}

} // namespace Cindral::Dungeon::Exploration::Tasks
