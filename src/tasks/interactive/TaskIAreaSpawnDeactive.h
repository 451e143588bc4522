#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class IAreaSpawn;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Switches a spawn zone off: a zone shows nothing, so there is nothing to do.
class TaskIAreaSpawnDeactive : public Blackbox::Tasks::TaskItem<Entities::IAreaSpawn*>, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskIAreaSpawnDeactive(Entities::IAreaSpawn* zone) : TaskItem(zone) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
