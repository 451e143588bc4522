/*
 * Runs the shared event placement on a list the task holds itself instead of one read from an
 * objective.
 */
#include "tasks/exploration/TaskExploEventCustomEvents.h"

#include "hub/ObjectiveDungeon.h"
#include "tasks/events/DungeonEvent.h"

#include <utility>

namespace Cindral::Dungeon::Exploration::Tasks {

// The base gets a null objective, so the rooms are given none with these events.
TaskExploEventCustomEvents::TaskExploEventCustomEvents(std::vector<std::shared_ptr<DungeonEvent>> events)
    : TaskExploEventObjective<Hub::ObjectiveDungeon>(nullptr), events(std::move(events))
{
}

Brasswick::Engine::Routine TaskExploEventCustomEvents::Execute()
{
    co_yield AddEvents(events);
}

} // namespace Cindral::Dungeon::Exploration::Tasks
