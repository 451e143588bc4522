/*
 * Runs TaskIAreaTriggerActive as a child task for the node's area trigger, the same step
 * TaskNodeRefreshState takes for a trigger.
 */
#include "tasks/buffs/TaskNodeRoomEnter.h"

#include "entities/IAreaTrigger.h"
#include "tasks/interactive/TaskIAreaTriggerActive.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskNodeRoomEnter::Execute(Entities::IAreaTrigger* component)
{
    co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskIAreaTriggerActive>(component));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
