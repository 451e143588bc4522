#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeAwakable;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Wakes the object at once, then runs its kind's waking task when it has one.
class TaskINodeAwakableActivate : public Blackbox::Tasks::TaskItem<Entities::INodeAwakable*> {
public:
    explicit TaskINodeAwakableActivate(Entities::INodeAwakable* item) : TaskItem(item) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
