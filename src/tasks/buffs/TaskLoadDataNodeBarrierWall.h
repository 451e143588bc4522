#pragma once

#include "tasks/buffs/TaskLoadData.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrierWall;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// After the grid scan, a restored barrier wall is switched on or off as saved.
class TaskLoadDataNodeBarrierWall : public TaskLoadData<Entities::NodeBarrierWall> {
public:
    explicit TaskLoadDataNodeBarrierWall(Entities::NodeBarrierWall* item) : TaskLoadData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
