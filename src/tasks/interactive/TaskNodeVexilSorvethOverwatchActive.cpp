/*
 * Puts the sniper through three stages in a fixed order: the old overwatch is ended, the action
 * takes the watched point, and the refresh task builds and arms the zone.
 */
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
    std::shared_ptr<Blackbox::Tasks::ITask> hide = std::make_shared<TaskNodeVexilSorvethOverwatchDeactive>(item);
    co_yield Task::Execute(std::move(hide));
    // Comes before the refresh task, which gives up at once when the sniper's record does not say
    // `overwatch`.
    AddAction(std::make_shared<Actions::ActionNodeVexilSorvethOverwatchActive>(item, watchedPoint));
    std::shared_ptr<Blackbox::Tasks::ITask> refresh = std::make_shared<TaskNodeVexilSorvethOverwatchRefresh>(item);
    co_yield Task::Execute(std::move(refresh));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
