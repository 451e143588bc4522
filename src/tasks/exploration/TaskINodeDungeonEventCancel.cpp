/*
 * Backs out of an event: the cancel action is added first, then the music step is queued, and the
 * two refresh tasks run last, one after the other.
 */
#include "tasks/exploration/TaskINodeDungeonEventCancel.h"

#include "actions/ActionINodeDungeonEventCancel.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/TaskExploRefreshIdle.h"
#include "tasks/exploration/TaskMapEventRefresh.h"
#include "timelines/StepExplorationFmodMusicStart.h"

namespace Cindral::Dungeon::Exploration::Tasks {

TaskINodeDungeonEventCancel::TaskINodeDungeonEventCancel(Entities::INodeDungeonEvent* node) : TaskItem(node) {}

Brasswick::Engine::Routine TaskINodeDungeonEventCancel::Execute()
{
    // Without a node nothing at all happens, not even the music change or the refreshes.
    if (!item) co_return;
    AddAction(std::make_shared<Dungeon::Actions::ActionINodeDungeonEventCancel>(item));
    auto music = std::make_shared<Timelines::StepExplorationFmodMusicStart>();
    // Configured through the typed pointer before it is queued, so the step never enters the
    // timeline with its default settings.
    music->SetInstant(false);
    music->SetWaitTime(1.0f);
    AppendStep(music);
    co_yield Task::Execute(std::make_shared<TaskMapEventRefresh>(DungeonManager::map.get()));
    co_yield Task::Execute(std::make_shared<TaskExploRefreshIdle>());
}

} // namespace Cindral::Dungeon::Exploration::Tasks
