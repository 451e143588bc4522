#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeAwakable;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Wakes an object the awakening gauge has reached. Here: it notes "<class> <object>" and marks it
// awake; the object's own waking comes with the interactive objects work.
class TaskINodeAwakableActivate : public Blackbox::Tasks::TaskItem<Entities::INodeAwakable*> {
public:
    explicit TaskINodeAwakableActivate(Entities::INodeAwakable* item) : TaskItem(item) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
