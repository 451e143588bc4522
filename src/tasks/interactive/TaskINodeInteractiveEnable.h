#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Switches the object on at once, then runs its kind's switching-on presentation when it has one.
class TaskINodeInteractiveEnable : public Blackbox::Tasks::TaskItem<Entities::INodeInteractive*> {
public:
    explicit TaskINodeInteractiveEnable(Entities::INodeInteractive* item) : TaskItem(item) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
