#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Re-arms a trigger that can still fire over the cells it now covers. Here: it notes
// "<class> <trigger object>" and arms nothing.
class TaskIAreaTriggerActive : public Blackbox::Tasks::TaskItem<Entities::IAreaTrigger*> {
public:
    explicit TaskIAreaTriggerActive(Entities::IAreaTrigger* item) : TaskItem(item) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
