#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class EmergePlatform;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The emerging platform's set-up when the battle starts: one that has not risen switches off every
// collider below it and drops at once to its sunk height, straight below its place.
class TaskEmergePlatformOnBattleInitialized : public Blackbox::Tasks::TaskItem<Entities::EmergePlatform*> {
public:
    explicit TaskEmergePlatformOnBattleInitialized(Entities::EmergePlatform* item) : TaskItem(item) {}
    Entities::EmergePlatform* GetPlatform() const { return item; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
