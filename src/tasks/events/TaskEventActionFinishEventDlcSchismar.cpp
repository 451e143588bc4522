/*
 * Queues the end of the event's node, waits 0.7 s, then runs the task that triggers the next
 * event.
 */
#include "tasks/events/TaskEventActionFinishEventDlcSchismar.h"

#include "actions/ActionINodeDungeonEventEnd.h"
#include "platform/routines/WaitForSeconds.h"
#include "tasks/exploration/TaskDlcSchismarTriggerNextEvent.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionFinishEventDlcSchismar::Execute()
{
    co_yield TaskEventActionTrigger::Execute();
    // A null node skips only the end action; the pause and the next event still follow.
    if (nodeEvent) AddAction(std::make_shared<Actions::ActionINodeDungeonEventEnd>(nodeEvent));
    co_yield Brasswick::Engine::WaitForSeconds(0.7f);
    auto next = std::make_shared<TaskDlcSchismarTriggerNextEvent>();
    co_yield Task::Execute(next);
}

} // namespace Cindral::Dungeon::Exploration::Tasks
