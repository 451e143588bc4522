/*
 * Takes the sniper off overwatch, zone first and sniper second; the activation task and the
 * overwatch shot both run it.
 */
#include "tasks/interactive/TaskNodeVexilSorvethOverwatchDeactive.h"

#include "actions/ActionNodeVexilSorvethOverwatchDeactive.h"
#include "entities/NodeVexilSorveth.h"
#include "tasks/interactive/TaskIAreaTriggerDeactive.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskNodeVexilSorvethOverwatchDeactive::Execute()
{
    if (!item) co_return;
    // Read before the action below is added, while the zone is still the sniper's current one.
    if (Entities::IAreaTrigger* zone = item->GetOverwatchArea()) {
        std::shared_ptr<Blackbox::Tasks::ITask> hide = std::make_shared<TaskIAreaTriggerDeactive>(zone);
        co_yield Task::Execute(std::move(hide));
    }
    AddAction(std::make_shared<Actions::ActionNodeVexilSorvethOverwatchDeactive>(item));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
