#pragma once

#include "tasks/buffs/TaskInjectData.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A restored interactive object is switched on or off as saved. Barriers and barrier walls are left to their own loaders, which run after the grid scan.
class TaskInjectDataINodeInteractive : public TaskInjectData<Entities::INodeInteractive> {
public:
    explicit TaskInjectDataINodeInteractive(Entities::INodeInteractive* item) : TaskInjectData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
