#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Runs the object's own battle-launch task, handed the object; nothing when its kind has none.
class TaskINodeInteractiveInitialize : public Blackbox::Tasks::TaskItem<Entities::INodeInteractive*> {
public:
    explicit TaskINodeInteractiveInitialize(Entities::INodeInteractive* item) : TaskItem(item) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
