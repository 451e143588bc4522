/*
 * Runs the inherited trigger routine, then hands the event's node to TaskINodeDungeonEventEnd,
 * which does the actual ending.
 */
#include "tasks/events/TaskEventActionEnd.h"

#include "tasks/exploration/TaskINodeDungeonEventEnd.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionEnd::Execute()
{
    co_yield TaskEventActionTrigger::Execute();
    co_yield Task::Execute(std::make_shared<TaskINodeDungeonEventEnd>(nodeEvent));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
