/*
 * Queues the step that shows a node's trigger marker, or nothing when there is no node.
 */
#include "tasks/exploration/TaskINodeDungeonEventDefaultShow.h"

#include "entities/INodeDungeonEvent.h"
#include "tasks/events/DungeonEvent.h"
#include "timelines/StepUIDungeonEventTriggerShow.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskINodeDungeonEventDefaultShow::Execute()
{
    if (!item) co_return;
    const auto event = item->GetDungeonEvent();
    // A node without an event still gets its marker; only an event flagged autoExecute suppresses
    // it.
    if (!event || !event->autoExecute) AppendStep(std::make_shared<Timelines::StepUIDungeonEventTriggerShow>(item));
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
