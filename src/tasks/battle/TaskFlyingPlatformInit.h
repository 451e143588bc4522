#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class FlyingPlatform;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The flying platform's initialisation, in its least form: its cells as placed, rescanned on
// every grid, every node below its container carried, and its next route laid on the floor.
class TaskFlyingPlatformInit : public Blackbox::Tasks::TaskItem<Entities::FlyingPlatform*> {
public:
    explicit TaskFlyingPlatformInit(Entities::FlyingPlatform* item) : TaskItem(item) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
