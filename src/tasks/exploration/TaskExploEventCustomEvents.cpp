#include "tasks/exploration/TaskExploEventCustomEvents.h"

#include "hub/Mission.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/TaskExploEventObjective.h"

#include <utility>

namespace Cindral::Dungeon::Exploration::Tasks {

TaskExploEventCustomEvents::TaskExploEventCustomEvents(std::vector<std::shared_ptr<DungeonEvent>> events)
    : events(std::move(events))
{
}

void TaskExploEventCustomEvents::SetMission(std::shared_ptr<Hub::Mission> value)
{
    mission = std::move(value);
}

Brasswick::Engine::Routine TaskExploEventCustomEvents::Execute()
{
    if (!ObjectiveEventPlacement::Place(map, events, nullptr)) fail = true;
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
