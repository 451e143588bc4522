/*
 * Does for a barrier wall what TaskLoadDataNodeBarrier does for a barrier, through the same
 * BarrierSwitchTask helper.
 */
#include "tasks/buffs/TaskLoadDataNodeBarrierWall.h"

#include "entities/NodeBarrierWall.h"
#include "entities/NodeBarrierWallData.h"
#include "tasks/buffs/BarrierSwitchTask.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskLoadDataNodeBarrierWall::Setup()
{
    const auto record = item->GetNodeBarrierWallData();
    // A wall without a record is treated as switched off.
    const bool enable = record && record->isEnable;
    if (auto task = BarrierSwitchTask(item, enable)) co_yield Task::Execute(task);
}

} // namespace Cindral::Dungeon::Buffs::Tasks
