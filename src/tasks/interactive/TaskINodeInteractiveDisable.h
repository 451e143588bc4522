#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Switches the object off at once, then runs its kind's switching-off presentation when it has one.
class TaskINodeInteractiveDisable : public Blackbox::Tasks::TaskItem<Entities::INodeInteractive*> {
public:
    explicit TaskINodeInteractiveDisable(Entities::INodeInteractive* item) : TaskItem(item) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
