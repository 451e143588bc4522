/*
 * Asks the constraint helper whether a gauge rise may execute the object, then queues the marking
 * action and runs the general execute task with the caller's camera setting.
 */
#include "tasks/interactive/TaskINodeInteractiveAutoExecuteWhenAwakeGaugeIncrease.h"

#include "actions/ActionINodeInteractiveExecuteWhenAwakeGaugeIncrease.h"
#include "helpers/SearchINodeInteractiveConstraints.h"
#include "tasks/interactive/TaskINodeInteractiveExecute.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveAutoExecuteWhenAwakeGaugeIncrease::Execute()
{
    // The test comes first, so a refused object is neither marked nor executed.
    if (!Config::SearchINodeInteractiveConstraints::CanAutoExecuteWhenAwakeGaugeIncreased(item)) co_return;
    AddAction(std::make_shared<Actions::ActionINodeInteractiveExecuteWhenAwakeGaugeIncrease>(item));
    co_yield Task::Execute(std::make_shared<TaskINodeInteractiveExecute>(item, disableCamera));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
