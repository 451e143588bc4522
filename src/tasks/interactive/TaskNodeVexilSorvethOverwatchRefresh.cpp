/*
 * Swaps the sniper's overwatch zone for a fresh one; the activation task runs it as its last
 * stage.
 */
#include "tasks/interactive/TaskNodeVexilSorvethOverwatchRefresh.h"

#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"
#include "tasks/interactive/TaskIAreaTriggerActive.h"
#include "tasks/interactive/TaskIAreaTriggerDeactive.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskNodeVexilSorvethOverwatchRefresh::Execute()
{
    if (!item) co_return;
    // The cast gives null both for missing data and for a record of another type, and either ends
    // the task here.
    const auto record = std::dynamic_pointer_cast<Entities::NodeVexilSorvethData>(item->Data());
    if (!record || !record->overwatch) co_return;
    if (Entities::IAreaTrigger* old = item->GetOverwatchArea()) {
        std::shared_ptr<Blackbox::Tasks::ITask> hide = std::make_shared<TaskIAreaTriggerDeactive>(old);
        co_yield Task::Execute(std::move(hide));
    }
    item->RefreshAreaTrigger();
    // Asked for again because the rebuild may have replaced the zone or left none; the pointer
    // read before it is out of date.
    if (Entities::IAreaTrigger* zone = item->GetOverwatchArea()) {
        std::shared_ptr<Blackbox::Tasks::ITask> show = std::make_shared<TaskIAreaTriggerActive>(zone);
        co_yield Task::Execute(std::move(show));
    }
}

} // namespace Cindral::Dungeon::Interactive::Tasks
