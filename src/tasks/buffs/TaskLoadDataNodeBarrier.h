#pragma once

#include "tasks/buffs/TaskLoadData.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrier;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// After the grid scan, a restored barrier is switched on or off as saved, so its walkability
// acts on the scanned grid.
class TaskLoadDataNodeBarrier : public TaskLoadData<Entities::NodeBarrier> {
public:
    explicit TaskLoadDataNodeBarrier(Entities::NodeBarrier* item) : TaskLoadData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
