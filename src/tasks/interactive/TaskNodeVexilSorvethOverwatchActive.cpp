#include "tasks/interactive/TaskNodeVexilSorvethOverwatchActive.h"

#include "actions/ActionNodeVexilSorvethOverwatchActive.h"
#include "entities/NodeVexilSorveth.h"
#include "tasks/interactive/TaskNodeVexilSorvethOverwatchDeactive.h"
#include "tasks/interactive/TaskNodeVexilSorvethOverwatchRefresh.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskNodeVexilSorvethOverwatchActive::Execute()
{
    if (!item) co_return;
    co_yield Task::Execute(std::make_shared<TaskNodeVexilSorvethOverwatchDeactive>(item));
    AddAction(std::make_shared<Actions::ActionNodeVexilSorvethOverwatchActive>(item, watchedPoint));
    co_yield Task::Execute(std::make_shared<TaskNodeVexilSorvethOverwatchRefresh>(item));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
