#pragma once

#include "blackbox/ITaskInjectData.h"
#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Base of the tasks that make a freshly injected entity show its saved state, one per capability
// or kind. The item is the entity seen as a T; an entity that is not a T gets a null item and the
// task does nothing. Instant, because it runs nested in the restore or the spawn that started it.
template <class T>
class TaskInjectData : public Blackbox::Tasks::TaskItem<T*>,
                       public Blackbox::Tasks::ITaskInjectData,
                       public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskInjectData(T* item) : Blackbox::Tasks::TaskItem<T*>(item) {}

    using Blackbox::Tasks::Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        if (this->item) co_yield Setup();
    }

protected:
    virtual Brasswick::Engine::Routine Setup() = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
