#pragma once

#include "blackbox/Task.h"
#include "tasks/buffs/ITaskBuff.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

// Base of the effect tasks buffs hand out: keeps the node it acts on and the buff it reads.
// Here: running one notes its class; each effect comes with the buff tasks work.
class TaskBuffEffect : public Blackbox::Tasks::Task, public virtual ITaskBuff {
public:
    TaskBuffEffect& SetNodeBuffable(Entities::INodeBuffable* node) override;
    TaskBuffEffect& SetBuff(std::shared_ptr<Data::Buff> buff) override;
    Entities::INodeBuffable* GetNodeBuffable() const { return nodeBuffable; }
    const std::shared_ptr<Data::Buff>& GetBuff() const { return buff; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodeBuffable* nodeBuffable = nullptr;
    std::shared_ptr<Data::Buff> buff;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
