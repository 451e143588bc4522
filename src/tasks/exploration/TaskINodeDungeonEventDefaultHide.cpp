/*
 * Queues a single step that hides the node's trigger marker and then ends; without a node it
 * queues nothing.
 */
#include "tasks/exploration/TaskINodeDungeonEventDefaultHide.h"

#include "timelines/StepUIDungeonEventTriggerHide.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskINodeDungeonEventDefaultHide::Execute()
{
    if (item) AppendStep(std::make_shared<Timelines::StepUIDungeonEventTriggerHide>(item));
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
