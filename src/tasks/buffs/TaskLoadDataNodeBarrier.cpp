/*
 * Reads the enable flag from the barrier's record and yields the switch task chosen for it, if
 * there is one.
 */
#include "tasks/buffs/TaskLoadDataNodeBarrier.h"

#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "tasks/buffs/BarrierSwitchTask.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskLoadDataNodeBarrier::Setup()
{
    const auto record = item->GetNodeBarrierData();
    // A barrier without a record counts as off.
    const bool enable = record && record->isEnable;
    if (auto task = BarrierSwitchTask(item, enable)) co_yield Task::Execute(task);
}

} // namespace Cindral::Dungeon::Buffs::Tasks
