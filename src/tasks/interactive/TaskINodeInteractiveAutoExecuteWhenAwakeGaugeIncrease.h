#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// A rise of the awakening gauge executes an object set for it, once ever: the mark is set before
// the execution, so later rises pass it over.
class TaskINodeInteractiveAutoExecuteWhenAwakeGaugeIncrease : public Blackbox::Tasks::TaskItem<Entities::INodeInteractive*> {
public:
    TaskINodeInteractiveAutoExecuteWhenAwakeGaugeIncrease(Entities::INodeInteractive* item, bool disableCamera)
        : TaskItem(item), disableCamera(disableCamera)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    bool disableCamera;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
