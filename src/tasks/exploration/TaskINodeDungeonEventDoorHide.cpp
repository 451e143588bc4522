/*
 * Queues a single step that withdraws the door's room trigger and then ends; without a door it
 * queues nothing.
 */
#include "tasks/exploration/TaskINodeDungeonEventDoorHide.h"

#include "timelines/StepRoomTileEventTriggerHide.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskINodeDungeonEventDoorHide::Execute()
{
    if (item) AppendStep(std::make_shared<Timelines::StepRoomTileEventTriggerHide>(item));
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
