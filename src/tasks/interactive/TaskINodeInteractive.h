#pragma once

#include "blackbox/Task.h"
#include "entities/INodeInteractive.h"
#include "tasks/interactive/ITaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Base of a kind's phase tasks, T the kind's node class. It holds the object only when the object
// is a T, so a task handed another kind holds none.
template <class T>
class TaskINodeInteractive : public Blackbox::Tasks::Task, public virtual Blackbox::Tasks::ITaskINodeInteractive {
public:
    TaskINodeInteractive() = default;
    explicit TaskINodeInteractive(Entities::INodeInteractive* value) { TaskINodeInteractive::SetINodeInteractive(value); }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override { co_return; }
    void SetINodeInteractive(Entities::INodeInteractive* value) override
    {
        nodeInteractive = dynamic_cast<T*>(value);
    }

    T* GetNodeInteractive() const { return nodeInteractive; }

protected:
    T* nodeInteractive = nullptr;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
