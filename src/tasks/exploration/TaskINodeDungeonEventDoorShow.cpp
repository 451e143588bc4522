/*
 * Queues a single step that brings up the door's room trigger and then ends; without a door it
 * queues nothing.
 */
#include "tasks/exploration/TaskINodeDungeonEventDoorShow.h"

#include "timelines/StepRoomTileEventTriggerShow.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskINodeDungeonEventDoorShow::Execute()
{
    if (item) AppendStep(std::make_shared<Timelines::StepRoomTileEventTriggerShow>(item));
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
