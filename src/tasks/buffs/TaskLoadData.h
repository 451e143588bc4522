#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/ITaskLoadData.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Base of the tasks a saved kind hands out to rebuild, once every entity is injected, what depends
// on other entities or on the scanned grid. A null item does nothing. Instant, because the restore
// runs them nested, one after another.
template <class T>
class TaskLoadData : public Blackbox::Tasks::TaskItem<T*>,
                     public Blackbox::Tasks::ITaskLoadData,
                     public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskLoadData(T* item) : Blackbox::Tasks::TaskItem<T*>(item) {}

    using Blackbox::Tasks::Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        if (this->item) co_yield Setup();
    }

protected:
    virtual Brasswick::Engine::Routine Setup() = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
