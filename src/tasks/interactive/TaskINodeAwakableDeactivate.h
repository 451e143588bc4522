#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeAwakable;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Puts an object the awakening gauge has not reached to sleep. Here: it notes the call and marks
// it not awake; the object's own look comes with the interactive objects work.
class TaskINodeAwakableDeactivate : public Blackbox::Tasks::TaskItem<Entities::INodeAwakable*> {
public:
    explicit TaskINodeAwakableDeactivate(Entities::INodeAwakable* item) : TaskItem(item) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
