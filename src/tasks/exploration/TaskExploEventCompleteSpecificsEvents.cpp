/*
 * Passes the objective's event list to the inherited AddEvents, which does the placing and records
 * a failure. Without an objective it ends at once and leaves `fail` untouched.
 */
#include "tasks/exploration/TaskExploEventCompleteSpecificsEvents.h"

#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "tasks/events/DungeonEvent.h"

namespace Cindral::Dungeon::Exploration::Tasks {

TaskExploEventCompleteSpecificsEvents::TaskExploEventCompleteSpecificsEvents(
    std::shared_ptr<Hub::ObjectiveCompleteSpecificsEvents> objective)
    : TaskExploEventObjective<Hub::ObjectiveCompleteSpecificsEvents>(std::move(objective))
{
}

Brasswick::Engine::Routine TaskExploEventCompleteSpecificsEvents::Execute()
{
    if (!objective) co_return;
    // The list is taken by value, so the placing works on its own copy.
    co_yield AddEvents(objective->dungeonEvents);
}

} // namespace Cindral::Dungeon::Exploration::Tasks
