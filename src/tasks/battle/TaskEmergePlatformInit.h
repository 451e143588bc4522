#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class EmergePlatform;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The emerging platform's initialisation: it lies sunk below the floor until it rises. In its
// least form: it notes "TaskEmergePlatformInit <platform>" and moves nothing.
class TaskEmergePlatformInit : public Blackbox::Tasks::TaskItem<Entities::EmergePlatform*> {
public:
    explicit TaskEmergePlatformInit(Entities::EmergePlatform* item) : TaskItem(item) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
