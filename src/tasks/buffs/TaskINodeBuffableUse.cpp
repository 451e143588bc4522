#include "tasks/buffs/TaskINodeBuffableUse.h"

#include "data/Buff.h"
#include "gameeffects/GameEffectINodeBuffableUse.h"
#include "tasks/buffs/TaskINodeBuffableRemove.h"

#include <utility>

namespace Cindral::Dungeon::Buffs::Tasks {

TaskINodeBuffableUse::TaskINodeBuffableUse(Entities::INodeBuffable* unit, std::shared_ptr<Data::Buff> buff)
    : TaskItem(unit),
      buff(std::move(buff))
{
}

Brasswick::Engine::Routine TaskINodeBuffableUse::Execute()
{
    if (!item || !buff || buff->nbUse < 1) co_return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeBuffableUse>(item, buff));
    if (buff->nbUse >= 1) co_return;
    // Only this instance: another copy of the same buff keeps its own charges.
    co_yield Task::Execute(std::make_shared<TaskINodeBuffableRemove>(item, buff, buff->instanceNumber));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
