#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class EmergePlatform;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The emerging platform's set-up when the battle starts: what stands on it is kept out of play
// until it rises. In its least form: it notes "TaskEmergePlatformOnBattleInitialized <platform>"
// and changes nothing.
class TaskEmergePlatformOnBattleInitialized : public Blackbox::Tasks::TaskItem<Entities::EmergePlatform*> {
public:
    explicit TaskEmergePlatformOnBattleInitialized(Entities::EmergePlatform* item) : TaskItem(item) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
