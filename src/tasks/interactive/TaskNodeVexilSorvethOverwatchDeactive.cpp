#include "tasks/interactive/TaskNodeVexilSorvethOverwatchDeactive.h"

#include "actions/ActionNodeVexilSorvethOverwatchDeactive.h"
#include "entities/NodeVexilSorveth.h"
#include "tasks/interactive/TaskIAreaTriggerDeactive.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskNodeVexilSorvethOverwatchDeactive::Execute()
{
    if (!item) co_return;
    if (Entities::IAreaTrigger* zone = item->GetOverwatchArea()) {
        co_yield Task::Execute(std::make_shared<TaskIAreaTriggerDeactive>(zone));
    }
    AddAction(std::make_shared<Actions::ActionNodeVexilSorvethOverwatchDeactive>(item));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
