#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Runs the object's own task for once the path-finding graph is rebuilt; nothing when its kind has none.
class TaskINodeInteractiveLaunchPostAScan : public Blackbox::Tasks::TaskItem<Entities::INodeInteractive*> {
public:
    explicit TaskINodeInteractiveLaunchPostAScan(Entities::INodeInteractive* item) : TaskItem(item) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
