#pragma once

#include "tasks/buffs/TaskLoadData.h"

namespace Cindral::Dungeon::Entities {
class EmergePlatform;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A restored emerging platform that has not risen takes back what stands on it, then is set up
// for the battle and initialised again.
class TaskLoadDataEmergePlatform : public TaskLoadData<Entities::EmergePlatform> {
public:
    explicit TaskLoadDataEmergePlatform(Entities::EmergePlatform* item) : TaskLoadData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
