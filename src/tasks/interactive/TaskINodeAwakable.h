#pragma once

#include "blackbox/Task.h"
#include "entities/INodeAwakable.h"
#include "tasks/interactive/ITaskINodeAwakable.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Base of a kind's wake and sleep tasks, T the kind's class. It holds the object only when the
// object is a T, so a task handed another kind holds none.
template <class T>
class TaskINodeAwakable : public Blackbox::Tasks::Task, public virtual Blackbox::Tasks::ITaskINodeAwakable {
public:
    TaskINodeAwakable() = default;
    explicit TaskINodeAwakable(Entities::INodeAwakable* value) { TaskINodeAwakable::SetINodeAwakable(value); }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override { co_return; }
    void SetINodeAwakable(Entities::INodeAwakable* value) override { nodeAwakable = dynamic_cast<T*>(value); }

    T* GetNodeAwakable() const { return nodeAwakable; }

protected:
    T* nodeAwakable = nullptr;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
