#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class IAreaSpawn;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Switches a spawn zone on: switches it off first, then takes the cells under it where it
// stands now.
class TaskIAreaSpawnActive : public Blackbox::Tasks::TaskItem<Entities::IAreaSpawn*>, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskIAreaSpawnActive(Entities::IAreaSpawn* zone) : TaskItem(zone) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
