#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Buffs::Tasks {

// An effect task bound to the buff kind T whose fields it reads: a buff of another kind is
// stored as null, so the task sees either a T or nothing.
template <class T>
class TaskBuff : public TaskBuffEffect {
public:
    TaskBuff() = default;
    TaskBuff(Entities::INodeBuffable* node, std::shared_ptr<T> buff)
    {
        SetNodeBuffable(node);
        SetBuff(std::move(buff));
    }

    // The buff kept, as a T.
    std::shared_ptr<T> GetTypedBuff() const { return std::static_pointer_cast<T>(GetBuff()); }

protected:
    std::shared_ptr<Data::Buff> Keep(std::shared_ptr<Data::Buff> given) const override
    {
        return std::dynamic_pointer_cast<T>(std::move(given));
    }
};

} // namespace Cindral::Dungeon::Buffs::Tasks
