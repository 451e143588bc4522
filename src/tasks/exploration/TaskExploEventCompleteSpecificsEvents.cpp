#include "tasks/exploration/TaskExploEventCompleteSpecificsEvents.h"

#include "blackbox/StandInCalls.h"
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
    Blackbox::StandInCalls::Note("TaskExploEventCompleteSpecificsEvents");
    if (!objective) co_return;
    std::vector<std::shared_ptr<DungeonEvent>> events = objective->dungeonEvents;
    if (!ObjectiveEventPlacement::Place(map, events, objective)) fail = true;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
