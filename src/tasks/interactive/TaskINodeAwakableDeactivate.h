#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeAwakable;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Puts the object to sleep at once, then runs its kind's sleeping task when it has one.
class TaskINodeAwakableDeactivate : public Blackbox::Tasks::TaskItem<Entities::INodeAwakable*> {
public:
    explicit TaskINodeAwakableDeactivate(Entities::INodeAwakable* item) : TaskItem(item) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
