#include "tasks/buffs/TaskINodeBuffableAdd.h"

#include "actions/ActionINodeBuffableAdd.h"
#include "blackbox/StandInCalls.h"
#include "data/Buff.h"

#include <utility>

namespace Cindral::Dungeon::Buffs::Tasks {

TaskINodeBuffableAdd::TaskINodeBuffableAdd(Entities::INodeBuffable* unit, std::shared_ptr<Data::Buff> buff)
    : TaskItem(unit),
      buff(std::move(buff))
{
}

Brasswick::Engine::Routine TaskINodeBuffableAdd::Execute()
{
    if (!item || !buff) co_return;
    Blackbox::StandInCalls::Note("TaskINodeBuffableAdd " + buff->name);
    AddAction(std::make_shared<Actions::ActionINodeBuffableAdd>(item, buff));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
