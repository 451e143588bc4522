/*
 * Spends one charge of a buff through an action, then removes the copy if that was its last.
 */
#include "tasks/buffs/TaskINodeBuffableUse.h"

#include "actions/ActionINodeBuffableUse.h"
#include "data/Buff.h"
#include "tasks/buffs/TaskINodeBuffableRemove.h"

#include <utility>

namespace Cindral::Dungeon::Buffs::Tasks {

TaskINodeBuffableUse::TaskINodeBuffableUse(Entities::INodeBuffable* nodeBuffable, std::shared_ptr<Data::Buff> buff)
    : TaskINodeBuffable(nodeBuffable),
      buff(std::move(buff))
{
}

Brasswick::Engine::Routine TaskINodeBuffableUse::Execute()
{
    if (!Usable(buff, "TaskINodeBuffableUse") || buff->nbUse < 1) co_return;
    AddAction(std::make_shared<Actions::ActionINodeBuffableUse>(item, buff));
    // Read after the action: from 2 charges one is left and the buff stays; from 1 none is left
    // and the removal follows.
    if (buff->nbUse >= 1) co_return;
    // Only this copy: another copy of the same buff keeps its own charges.
    co_yield Task::Execute(std::make_shared<TaskINodeBuffableRemove>(item, buff, buff->instanceNumber));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
