#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Turns an interactive object off. Here: it notes "<class> <object>"; the object's own switch
// comes with the interactive objects work.
class TaskINodeInteractiveDisable : public Blackbox::Tasks::TaskItem<Entities::INodeInteractive*> {
public:
    explicit TaskINodeInteractiveDisable(Entities::INodeInteractive* item) : TaskItem(item) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
