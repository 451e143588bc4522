/*
 * Makes a new task on each call of the hit trigger; the reaction itself lives in that task.
 */
#include "data/BuffDeadScan.h"

#include "tasks/buffs/TaskBuffDeadScanHit.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buffs::Tasks::ITaskBuffHit> BuffDeadScan::NewTaskHit()
{
    return std::make_shared<Buffs::Tasks::TaskBuffDeadScanHit>();
}

} // namespace Cindral::Dungeon::Data
