#pragma once

#include "tasks/buffs/TaskBuff.h"
#include "tasks/buffs/TaskINodeBuffableRemove.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

// Takes the inner buff of the side buff T off the entity: the first held copy equal to a fresh
// one (same GUID), with its modifiers; nothing when the entity holds none, as a side.
template <class T>
class TaskBuffPlayerInnerBuffRemove : public TaskBuff<T> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        if (!this->Usable()) co_return;
        co_yield Blackbox::Tasks::Task::Execute(
            std::make_shared<TaskINodeBuffableRemove>(this->GetNodeBuffable(), this->GetTypedBuff()->GetBuff()));
    }
};

} // namespace Cindral::Dungeon::Buffs::Tasks
