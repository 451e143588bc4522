/*
 * Refreshes a zone's display by running the hiding task as a child and then queuing two actions.
 */
#include "tasks/interactive/TaskIAreaTriggerActive.h"

#include "actions/ActionIAreaTriggerActive.h"
#include "actions/ActionIAreaTriggerRefreshGridNode.h"
#include "entities/IAreaTrigger.h"
#include "helpers/SearchIAreaTriggerConstraints.h"
#include "platform/scene/GameObject.h"
#include "tasks/interactive/TaskIAreaTriggerDeactive.h"

#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskIAreaTriggerActive::Execute()
{
    if (!item) co_return;
    // Tested before the hiding, so a refused zone does not lose a shape it already shows.
    if (!Config::SearchIAreaTriggerConstraints::CanBeTriggered(item)) co_return;
    std::shared_ptr<Blackbox::Tasks::ITask> hide = std::make_shared<TaskIAreaTriggerDeactive>(item);
    co_yield Task::Execute(std::move(hide));
    // The cells are rebuilt ahead of the showing action, which would otherwise come while the zone
    // still has its old cells.
    AddAction(std::make_shared<Actions::ActionIAreaTriggerRefreshGridNode>(item));
    AddAction(std::make_shared<Actions::ActionIAreaTriggerActive>(item));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
