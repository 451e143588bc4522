/*
 * Settles a destroyed prop in two stages: the reward task in its DESTROYED state, then the custom
 * actions of the interactives listed in the prop's record.
 */
#include "tasks/interactive/TaskNodeVexilPropsDisintegrate.h"

#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsData.h"
#include "tasks/interactive/TaskINodeInteractiveExecuteCustoms.h"
#include "tasks/interactive/TaskNodeVexilPropsGetRewards.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

// Kept only to be handed to the reward task; returns the task itself so that calls can be chained.
Blackbox::Tasks::ITaskINodeDestroyable& TaskNodeVexilPropsDisintegrate::SetSource(Entities::INodePlayer* value)
{
    source = value;
    return *this;
}

Brasswick::Engine::Routine TaskNodeVexilPropsDisintegrate::Execute()
{
    if (!item) co_return;
    auto rewards = std::make_shared<TaskNodeVexilPropsGetRewards>(item, source, TaskNodeVexilPropsGetRewards::STATE::DESTROYED);
    co_yield Task::Execute(rewards);
    const auto record = item->GetNodeVexilPropsData();
    // The reward has already run by now, so a prop without a record loses only its linked
    // triggers.
    if (!record) co_return;
    auto customs = std::make_shared<TaskINodeInteractiveExecuteCustoms>(record->nodeInteractivesToTrigger);
    co_yield Task::Execute(customs);
}

} // namespace Cindral::Dungeon::Interactive::Tasks
