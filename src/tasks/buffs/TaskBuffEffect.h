#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "tasks/buffs/ITaskBuff.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

// The part of every buff effect task that does not depend on the buff kind: the node it acts on
// and the buff it reads. Effect tasks run at once beside their starter, so a buff reacting in
// the middle of a turn never stops the main task. Kinds bind the buff type through TaskBuff<T>
// and give the effect as their Execute.
class TaskBuffEffect : public Blackbox::Tasks::Task, public virtual ITaskBuff, public Blackbox::Tasks::ITaskInstant {
public:
    TaskBuffEffect& SetNodeBuffable(Entities::INodeBuffable* node) override;
    TaskBuffEffect& SetBuff(std::shared_ptr<Data::Buff> buff) override;
    Entities::INodeBuffable* GetNodeBuffable() const { return nodeBuffable; }
    const std::shared_ptr<Data::Buff>& GetBuff() const { return buff; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override = 0;

protected:
    // True when the task has its entity and a buff of its kind; otherwise false after one warning
    // naming the task's class and what was missing.
    bool Usable() const;

    // Which buff is kept of the one given: all of them here, only those of its kind in TaskBuff<T>.
    virtual std::shared_ptr<Data::Buff> Keep(std::shared_ptr<Data::Buff> given) const { return given; }

private:
    Entities::INodeBuffable* nodeBuffable = nullptr;
    std::shared_ptr<Data::Buff> buff;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
