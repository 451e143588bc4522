#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Executes one interactive object: its enable task before its first execution when its kind asks
// for one, the execution counted at once, then its kind's execute task framed by the battle
// camera's moves the kind asks for (none with disableCamera).
class TaskINodeInteractiveExecute : public Blackbox::Tasks::TaskItem<Entities::INodeInteractive*> {
public:
    static constexpr float ROTATION_DURATION = 1.5f;
    static constexpr float CENTER_WAIT = 0.25f;

    TaskINodeInteractiveExecute(Entities::INodeInteractive* item, bool disableCamera)
        : TaskItem(item), disableCamera(disableCamera)
    {
    }

    bool GetDisableCamera() const { return disableCamera; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    bool disableCamera;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
