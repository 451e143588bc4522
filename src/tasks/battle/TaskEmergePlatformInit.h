#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class EmergePlatform;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The emerging platform's initialisation: its cells as placed, and every node below its container
// carried. While it has not risen, what it carries is out of play: units inactive (their cells
// free), interactive objects disabled, collectables inactive, decorations indestructible.
class TaskEmergePlatformInit : public Blackbox::Tasks::TaskItem<Entities::EmergePlatform*> {
public:
    explicit TaskEmergePlatformInit(Entities::EmergePlatform* item) : TaskItem(item) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
